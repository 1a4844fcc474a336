#pragma once

#include "drive/driver.h"
#include "drive/file_faults.h"

#include <memory>

namespace zentiq {

/// The driver's command language with the commands that reach beyond one game:
/// - `restart`: the game quits as closing the window would, and starts again on the same data folder at the time its
///   clock had reached. `restart FAULT FILE [SEED]` does something to a file of the folder in between: `empty`,
///   `remove`, `garble` (with the seed's bytes) or `readonly` (until the next restart).
/// - `disk BYTES`, `disk off`: no file may grow past that size, as on a nearly full disk.
class DrivenGame {
public:
    explicit DrivenGame(LaunchOptions options);
    ~DrivenGame();

    Json run(std::string_view line);
    /// Quits, makes a new game on the same folder, and launches it if the old one was launched.
    void restart(std::optional<FileFault> fault = {}, const std::string& file = {}, uint64_t seed = 0);

    Driver& driver() { return *driver_; }
    /// Why the game could not start, once a launch or a restart has failed.
    const std::optional<std::string>& launchFailure() const;
    Application& application() { return *application_; }
    /// Runs after every frame that the driver plays, across restarts.
    std::function<void()> afterFrame;
    /// Runs at a restart when the game has quit, before any fault is done to its files.
    std::function<void()> afterQuit;

private:
    void startApplication();
    void runRestart(std::string_view arguments);
    void runDisk(std::string_view arguments);
    void injectFaultInto(const std::string& file, FileFault fault, uint64_t seed);
    void makeFilesWritable();

    LaunchOptions options;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Driver> driver_;
    FileSizeLimit sizeLimit;
    std::vector<std::filesystem::path> readOnlyFiles;
    std::optional<std::string> launchFailure_;
};

} // namespace zentiq
