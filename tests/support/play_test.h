#pragma once

#include "core/cell.h"
#include "drive/driver.h"
#include "drive/inspect.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace zentiq {

/// The whole game, played through real input. Nothing runs until one of the `start` functions is called.
class PlayTest : public PlatformTest {
protected:
    using PlatformTest::PlatformTest;

    /// Launches and waits for Home to stand, as a new player who has already had today's daily reward offered.
    void startAtHome();
    /// The same, then into a game with the tutorial behind the player.
    void startInGame();

    Driver driver() { return Driver(*application); }
    /// Waits, for a few seconds at most, until the button can be pressed and has stopped moving, and taps it.
    void tap(std::string_view button);
    /// Taps the button that has a label reading `caption`, such as a row of a list.
    void tapLabelled(std::string_view caption);
    void back() { driver().back(); }
    /// Presses and releases on a board cell.
    void tapCell(Cell cell);
    /// Runs frames until `done` holds; fails the test after `limit` seconds.
    void waitUntil(const std::function<bool()>& done, double limit = 15);

    static std::vector<std::string> screens() { return inspect::screens(); }
    static bool isOpen(ScreenType screen);
    static bool canTap(std::string_view button);
    /// Whether some label on screen contains `text`.
    static bool shows(std::string_view text);
    /// Fills the profile's saved board with a checkerboard of two exponents, on which nothing can merge.
    static void blockSavedBoard();
};

} // namespace zentiq
