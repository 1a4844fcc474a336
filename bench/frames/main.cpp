// Plays a set course through the real game in a real window on an X display, and times every frame as the player's
// machine draws it. See docs/performance.md.

#include "app/common.h"
#include "app/pref_keys.h"
#include "app/ui/art.h"
#include "app/ui/kit/look.h"
#include "engine/audio/audio.h"
#include "engine/window.h"
#include "frames/bare_window.h"
#include "frames/clocks.h"
#include "frames/player.h"
#include "frames/report.h"
#include "main/application.h"
#include "support/temp_folder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>

#include <cstdlib>
#include <thread>

namespace {

using namespace zentiq;

constexpr int tutorialFinished = 100;
constexpr int missedBudget = 2;

/// As the game's own `main` does it, with a player in place of a person.
void playCourse(FrameRun& run, Player::Pace pace) {
    const TempFolder folder;
    Application application({.dataDir = folder.path(), .seed = 1});
    prefs().setInt(PrefKeys::TutorialState, tutorialFinished);
    // Home opens no daily reward over the course.
    prefs().setDateTime("DRPopUp", now() + TimeSpan::fromHours(6));
    Window window("Zentiq");
    window.showGround(palette::ground);
    window.setIcon(art::icon);
    const SpeakerInUse speaker;
    run.display = window.describe();
    window.onFrameEnd = Callback<bool>::unowned([&](bool drawn) { run.log.endFrame(drawn); });
    application.launch();

    Player player(window, run.log, pace);
    std::thread playing([&] { player.play(); });
    window.run([&](double seconds) {
        run.log.beginFrame();
        application.frame(seconds);
    });
    playing.join();
    application.quit();
    if (player.failure())
        throw std::runtime_error(*player.failure());
    run.phases = player.phases();
}

} // namespace

int main(int argc, char** argv) {
    Player::Pace pace;
    double bareSeconds = 5;
    std::string framesFile;
    CLI::App cli("Times the frames of a set course through Zentiq in a real window, beside a bare window.",
                 "zentiq-frames");
    cli.add_option("--rest", pace.rest, "Seconds the game is left idle before each touch")->capture_default_str();
    cli.add_option("--bare-seconds", bareSeconds, "How long the bare window is measured, before and after the game")
        ->capture_default_str();
    cli.add_option("--frames", framesFile, "Writes every frame to this file, as comma-separated values");
    CLI11_PARSE(cli, argc, argv);
    if (!std::getenv("DISPLAY")) {
        fmt::print(stderr, "An X display is needed: xvfb-run -s '-screen 0 1280x1024x24' {}\n", argv[0]);
        return EXIT_FAILURE;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // As the game's own main sets it.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);

    try {
        FrameRun run;
        run.loadBefore = loadAverages();
        run.bareBefore = bareWindowShare(bareSeconds);
        run.launched = wallSeconds();
        playCourse(run, pace);
        run.bareAfter = bareWindowShare(bareSeconds);
        run.loadAfter = loadAverages();
        if (!framesFile.empty())
            writeFrames(run, framesFile);
        return printReport(run) ? EXIT_SUCCESS : missedBudget;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
