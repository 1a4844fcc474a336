/*
 * Drives one headless Application in a temporary folder, frame by frame, on a clock and network
 * that the test controls. The ways to start again all end in `crashAndRestart`, which destroys the
 * Application and builds another from `options`, so what lasts between runs lies in the folder, in
 * `options` or in the fixture. The fault count is carried over the same way and compared with
 * `expectedFaults` in the destructor.
 */
#include "support/game_test.h"

#include "app/constants.h"
#include "engine/base/faults.h"
#include "engine/scene/stage.h"
#include "platform/standin/switched_network.h"
#include "platform/standin/virtual_clock.h"

#include <cmath>
#include <filesystem>

namespace zentiq {
namespace {

constexpr double framesPerSecond = 60;

} // namespace

PlatformTest::PlatformTest(Json settings)
    : options{.dataDir = folder.path(),
              .settings = std::move(settings),
              .seed = 1,
              .now = DateTime(2026, 3, 4, 10, 0, 0),
              .headless = true},
      application(std::make_unique<Application>(options)) {}

PlatformTest::~PlatformTest() {
    const Faults* faults = Faults::tryInstance();
    EXPECT_EQ(faultsBeforeRestart + (faults ? faults->count() : 0), expectedFaults)
        << "exceptions escaped from handlers";
}

void PlatformTest::launch() {
    application->startServices();
}

void PlatformTest::wait(double seconds) {
    // Rounds to whole frames: 0.5 s gives 30, 0.02 s gives 1 (from 1.2), and 0 still gives 1.
    for (long left = std::max(1L, std::lround(seconds * framesPerSecond)); left > 0; --left)
        application->frame(1 / framesPerSecond);
}

void PlatformTest::skip(double seconds) {
    standIn<platform::VirtualClock>().advance(seconds);
}

void PlatformTest::setNow(DateTime time) {
    standIn<platform::VirtualClock>().set(time);
}

void PlatformTest::setOnline(bool online) {
    standIn<platform::SwitchedNetwork>().setReachable(online);
}

void PlatformTest::restart(const std::function<void()>& whileClosed, const std::function<void()>& beforeLaunch) {
    application->quit();
    crashAndRestart(whileClosed, beforeLaunch);
}

void PlatformTest::crashAndRestart(const std::function<void()>& whileClosed,
                                   const std::function<void()>& beforeLaunch) {
    // These answers come from the running Application, so they are read before the reset below.
    const bool wasLaunched = application->launched();
    const bool hadScene = !stage().sceneName().empty();
    faultsBeforeRestart += Faults::instance().count();
    // The new run goes on from the current time instead of the fixture's first one.
    options.now = now();
    // The same seed would hand out the same ids again.
    options.seed = options.seed.value_or(0) + 1;
    // Assigning the new Application directly would construct it while the old one still lived;
    // `whileClosed` also needs the files to have no user.
    application.reset();
    if (whileClosed)
        whileClosed();
    application = std::make_unique<Application>(options);
    if (beforeLaunch)
        beforeLaunch();
    // A run that had a scene gets the full launch, one with services alone gets those, and one
    // never launched stays so.
    if (hadScene)
        application->launch();
    else if (wasLaunched)
        launch();
}

void PlatformTest::loseThePowerAndRestart(const std::function<void()>& beforeLaunch) {
    // Closing would copy the log into the file, so the file is taken as it stands now.
    const std::string saved = folder / Constants::DatabaseName;
    const std::string heldByTheFile = folder / "held-by-the-file";
    std::filesystem::copy_file(saved, heldByTheFile);
    crashAndRestart(
        [&] {
            // Replaces the file that closing has just written, and frees the copy's name, since
            // `copy_file` throws if its target exists.
            std::filesystem::rename(heldByTheFile, saved);
            std::filesystem::remove(saved + "-wal");
        },
        beforeLaunch);
}

void PlatformTest::reinstall(const Json& settings) {
    // The keys go into `options`, so later restarts keep them too.
    for (const auto& [key, value] : settings.members())
        options.settings.set(key, value);
    crashAndRestart([this] { std::filesystem::remove_all(folder.path()); });
}

std::vector<platform::Journal::Entry> PlatformTest::events(std::string_view name) const {
    std::vector<platform::Journal::Entry> found;
    for (const auto& entry : platform::Journal::instance().entries())
        if (entry.name == name)
            found.push_back(entry);
    return found;
}

void platform::PrintTo(const DateTime& time, std::ostream* out) {
    *out << time.format();
}

void platform::PrintTo(const TimeSpan& span, std::ostream* out) {
    *out << span.totalSeconds() << " s";
}

void platform::PrintTo(const Json& json, std::ostream* out) {
    *out << json.dump();
}

} // namespace zentiq
