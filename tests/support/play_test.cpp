/*
 * Plays the game as a user would: it finds buttons and labels through `inspect`, sends input
 * through the driver and runs frames until the screen is ready. The start functions write
 * preferences before the launch, so that the game finds them when it starts. Most waiting goes
 * through `waitUntil`, which counts game time in frames and not real time.
 */
#include "support/play_test.h"

#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/scene_names.h"
#include "app/screens/screens_manager.h"
#include "core/game_core.h"
#include "core/saved_game.h"
#include "drive/board_probe.h"
#include "engine/scene/stage.h"
#include "engine/widgets/label.h"

namespace zentiq {
namespace {

constexpr int tutorialFinished = 100;
constexpr double tapPatience = 6;

} // namespace

void PlayTest::startAtHome() {
    // With the fixture's start at 10:00 this stores 16:00 of the same day.
    prefs().setDateTime("DRPopUp", now() + TimeSpan::fromHours(6));
    application->launch();
    waitUntil([] { return stage().sceneName() == SceneNames::home; });
    wait(1);
}

void PlayTest::startInGame() {
    prefs().setInt(PrefKeys::TutorialState, tutorialFinished);
    startAtHome();
    stage().loadScene(SceneNames::game);
    wait(2);
}

void PlayTest::tap(std::string_view button) {
    // Holds the button's place at the previous check. Rest takes two checks in a row less than 1
    // unit apart: centres at x = 100, 104 and 104.5 pass at the third. A button that disappears
    // clears it, and the comparison starts afresh.
    std::optional<Rect> last;
    const auto isAtRest = [&] {
        const auto pressable = inspect::buttons();
        const auto match = std::ranges::find(pressable, button, &inspect::NamedButton::name);
        const auto place = match == pressable.end() ? std::nullopt : std::optional(match->button->worldRect());
        const auto before = std::exchange(last, place);
        return place && before && distance(place->centre(), before->centre()) < 1;
    };
    SCOPED_TRACE(button);
    waitUntil(isAtRest, tapPatience);
    driver().tap(button);
}

void PlayTest::tapLabelled(std::string_view caption) {
    for (const auto& [name, button] : inspect::buttons()) {
        bool found = false;
        // The visit goes on after a match, so `found` keeps an earlier hit. The caption must match
        // the whole text.
        button->visit([&](Node& node) {
            const auto* label = dynamic_cast<const Label*>(&node);
            found = found || (label && label->text() == caption);
        });
        if (found)
            return tap(name);
    }
    ADD_FAILURE() << "No button reads " << caption;
}

void PlayTest::waitUntil(const std::function<bool()>& done, double limit) {
    // The condition is tested before each frame, so no frame runs if it already holds.
    for (double waited = 0; !done(); waited += frames(1)) {
        ASSERT_LT(waited, limit) << "gave up waiting at " << driver().state().dump();
        wait(frames(1));
    }
}

void PlayTest::tapCell(Cell cell) {
    driver().pointerDown(cellOnCanvas(static_cast<float>(cell.row), static_cast<float>(cell.col)));
    driver().pointerUp();
}

void PlayTest::blockSavedBoard() {
    SavedGame blocked = SavedGame::fromJson(profile().savedGame);
    const BoardSize size = gameCore().geometry().size();
    for (const Cell cell : size)
        blocked.blocksList->at(size.indexOf(cell)) = 1 + (cell.row + cell.col) % 2;
    // Cells that share a side differ by one in row or column, so their exponents differ: (0,0)
    // gets 1, (0,1) and (1,0) get 2, (1,1) gets 1.
    profile().savedGame = blocked.toJson();
}

bool PlayTest::isOpen(ScreenType screen) {
    return ScreensManager::instance().isOpen(screen);
}

bool PlayTest::canTap(std::string_view button) {
    return std::ranges::count(inspect::buttonNames(), button) > 0;
}

bool PlayTest::shows(std::string_view text) {
    // Matches part of a label too: "10" is also found in "100".
    return std::ranges::any_of(inspect::texts(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

} // namespace zentiq
