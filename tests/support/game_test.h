#pragma once

#include "app/common.h"
#include "main/application.h"
#include "platform/standin/journal.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <iosfwd>

namespace zentiq {

/// The platform alone: headless, seeded, in a folder of its own, at 2026-03-04 10:00:00. Prepare what the test needs,
/// then `launch()`. An exception that reaches the engine's dispatch fails the test.
class PlatformTest : public testing::Test {
protected:
    /// `settings` replace single keys of the packaged ones.
    explicit PlatformTest(Json settings = {});
    ~PlatformTest() override;

    /// Starts the game's services, without a scene.
    void launch();
    /// Runs frames of 1/60 s, at least one.
    void wait(double seconds);
    /// Moves the wall clock only.
    void skip(double seconds);
    void setNow(DateTime time);
    void setOnline(bool online);

    /// Quits and starts again on the same folder with the current `options`, launching if the game was launched.
    /// `whileClosed` runs in between, and `beforeLaunch` once the stand-ins of the new run exist.
    void restart(const std::function<void()>& whileClosed = {}, const std::function<void()>& beforeLaunch = {});
    /// The same without the chance to save.
    void crashAndRestart(const std::function<void()>& whileClosed = {}, const std::function<void()>& beforeLaunch = {});
    /// The same as a power loss could leave it: a log not yet synced may be lost whole, so only what the save file
    /// itself holds now is there at the next launch.
    void loseThePowerAndRestart(const std::function<void()>& beforeLaunch = {});
    /// Starts again on an empty folder with these keys added to the settings.
    void reinstall(const Json& settings = {});

    /// The journal's entries of that name, oldest first.
    std::vector<platform::Journal::Entry> events(std::string_view name) const;

    TempFolder folder;
    LaunchOptions options;
    std::unique_ptr<Application> application;
    /// For the test's own callbacks.
    Owner owner;
    /// Raise it in a test that throws on purpose.
    int expectedFaults = 0;

private:
    int faultsBeforeRestart = 0;
};

/// The game, launched.
class GameTest : public PlatformTest {
protected:
    explicit GameTest(Json settings = {}) : PlatformTest(std::move(settings)) { launch(); }
};

namespace platform {

void PrintTo(const DateTime& time, std::ostream* out);
void PrintTo(const TimeSpan& span, std::ostream* out);
void PrintTo(const Json& json, std::ostream* out);

} // namespace platform
} // namespace zentiq
