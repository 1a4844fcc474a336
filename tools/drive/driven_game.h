#pragma once

#include "drive/driver.h"

#include <memory>

namespace zentiq {

/// The driver's command language with one more command, `restart`: the game quits as closing the window would, and
/// starts again on the same data folder at the time its clock had reached.
class DrivenGame {
public:
    explicit DrivenGame(LaunchOptions options);
    ~DrivenGame();

    Json run(std::string_view line);
    /// Quits, makes a new game on the same folder, and launches it if the old one was launched.
    void restart();

    Driver& driver() { return *driver_; }
    Application& application() { return *application_; }
    /// Runs after every frame that the driver plays, across restarts.
    std::function<void()> afterFrame;

private:
    void startApplication();

    LaunchOptions options;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Driver> driver_;
};

} // namespace zentiq
