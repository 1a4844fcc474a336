#pragma once

#include "main/launch_options.h"

#include <memory>

namespace zentiq {

/// Owns every service. Destroying it and making another is a restart; one exists at a time.
class Application {
public:
    /// Makes only the platform, so that preferences and stand-ins can be prepared before the launch. Throws, with a
    /// line for the player, when the settings or the data folder cannot be used.
    explicit Application(const LaunchOptions& options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Makes the game's services and opens the splash. Only the first call does anything.
    void launch();
    /// The first half alone: the services, with no scene.
    void startServices();
    bool launched() const;

    /// Runs one frame that is `seconds` after the last. When headless, the wall clock moves with it, once requests to
    /// real addresses have had their chance to finish.
    void frame(double seconds);

    /// The game itself asked to end.
    bool quitRequested() const;
    /// Lets the game save, as closing the window does. Destruction without it is what a crash leaves behind.
    void quit();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

/// The concrete class behind a platform interface, for tests and tools: `standIn<SwitchedNetwork>()`.
template <class T>
T& standIn() {
    return dynamic_cast<T&>(T::instance());
}

} // namespace zentiq
