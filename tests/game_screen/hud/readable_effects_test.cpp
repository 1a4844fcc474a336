/*
 * Watches effects as they play and collects every moment in which something gets in the way of
 * something else. Each case reloads the scene, closes any popup, starts one effect and then steps
 * through it, looking after every step. The first test looks for texts crossing texts, the other
 * two use the general layout check on every frame. The whole suite runs once per display size, and
 * problems are gathered with their times so that a failure lists them all.
 */
#include "app/scene_names.h"
#include "core/saved_game.h"
#include "drive/board_probe.h"
#include "game_screen/hud/hud_test.h"

namespace zentiq {
namespace {

// Twenty looks a second: 3.5 s of an effect are seen about 70 times. The layout tests below look
// at every frame instead.
constexpr double frameStep = 0.05;

// An effect to watch: start sets it going and returns, and seconds says how long the texts are
// checked after that.
struct Moment {
    const char* name;
    std::function<void()> start;
    double seconds;
};

class ReadableEffects : public HudTest, public testing::WithParamInterface<platform::DisplaySize> {
protected:
    void SetUp() override {
        // The size has to be in the options before the reinstall that starts the app with them.
        options.displaySize = GetParam();
        reinstall();
        for (const char* demo : {"HammerDemoVideo", "2xDemoVideo"})
            prefs().setInt(demo, 2);
        startInGame();
        globals().is2XPUActive = true;
        // Run again so that the dock takes up the 2x button that was just switched on.
        hud().initialization();
        // Enough to pay for the power-ups used below, so that a tap does not lead to the shop.
        profile().stars = 1000;
    }

    // The cell must hold a block, as the result of at is used unchecked.
    static Rect blockRect(Cell cell) { return gameCore().blockMatrix().at(cell)->worldRect(); }

    /// Every pair of crossing texts that a player would have to read through, frame by frame. The praise and the
    /// combo fly over the board as they are meant to, so a block's own figure under them does not count.
    std::vector<std::string> crossingsOver(double seconds) {
        std::vector<std::string> found;
        // shown is the time at which a step begins, so a crossing is reported up to one step
        // earlier than it was seen.
        for (double shown = 0; shown < seconds; shown += frameStep) {
            wait(frameStep);
            for (const auto& [above, below] : inspect::overlaps())
                if (!inspect::isBlockFigure(*above) && !inspect::isBlockFigure(*below))
                    found.push_back(fmt::format("{:.2f} s: \"{}\" over \"{}\"", shown, above->text(), below->text()));
        }
        return found;
    }
};

TEST_P(ReadableEffects, NoTextCrossesAnotherInMidAnimation) {
    const Moment moments[]{
        {"a diamond bonus", [] { reportMerges(4); }, 3.5},
        {"a long cascade's bonus", [] { reportMerges(7); }, 4.5},
        {"the ad-break reward", [] { hud().showAdbreakRewardAnim(); }, 3.5},
        {"a short cascade that ends in row 0",
         [] {
             // Uses the real place of a block in row 0; reportMerges always puts its cascade at
             // the centre.
             hud().OnMergeCompletion(2, blockRect({0, 2}), 2);
         },
         1.5},
        {"a long cascade that ends in row 0",
         [] {
             hud().OnMergeCompletion(4, blockRect({0, 2}), 2);
         },
         2.5},
        {"the hammer, used",
         [this] {
             // Half a second between choosing the power-up and tapping its target, so the tap
             // falls when the dock has changed over.
             tap("onBtnPowerUpDestroy"), wait(0.5), tapCell({0, 0});
         },
         2.5},
        {"the swap, used",
         [this] {
             tap("onBtnPowerUpSwap"), wait(0.5), tapCell({0, 0}), tapCell({0, 1});
         },
         2.5},
        {"the hammer, cancelled", [this] { tap("onBtnPowerUpDestroy"), wait(0.5), tap("onBtnBack"); }, 1},
        {"the 2x, refused",
         [this] {
             // Makes the player's highest exponent equal to this block's own, which is the case in
             // which doubling it is refused.
             profile().exp = gameCore().blockMatrix().at({0, 0})->ValueExp;
             tap("onBtnPowerUp2x"), wait(0.5), tapCell({0, 0});
         },
         3},
        {"a blocked saved board under the opening popup",
         [this] {
             blockSavedBoard();
             skip(TimeSpan::fromHours(1).totalSeconds());
             // This case loads the scene itself and leaves the popup open, because the popup over
             // the blocked board is what it looks at.
             stage().loadScene(SceneNames::game);
         },
         3},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        // A fresh scene for each case, so that no text left over from the last effect is counted
        // against this one.
        reloadScene();
        closeScreens();
        moment.start();
        EXPECT_THAT(crossingsOver(moment.seconds), testing::IsEmpty());
    }
}

TEST_P(ReadableEffects, ThePulseAndTheComboKeepClearOfButtonsPricesAndTheRim) {
    // From where each starts to where it ends, with every frame looked at through the layout check.
    const struct {
        const char* name;
        std::function<void()> start;
        // Seconds after start. Time before from passes unchecked, which lets two cases watch
        // different stretches of the same warning: the pulse up to 1.6 s and the sparkles from 3.3
        // s.
        double from;
        double to;
    } moments[]{
        {"the board-full pulse, swelling and settling", [] { hud().updateAlertOutline(true); }, 0, 1.6},
        {"the board-full sparkles", [] { hud().updateAlertOutline(true); }, 3.3, 4.5},
        {"a cascade of seven that ends in the bottom-left block",
         [] {
             hud().OnMergeCompletion(7, blockRect({0, 0}), 2);
         },
         0, 0.8},
        {"a cascade of seven that ends in the bottom-right block",
         [] {
             // The last column is taken from the board's own size, so the case stays at the right
             // rim if the board's width changes.
             hud().OnMergeCompletion(7, blockRect({0, gameCore().blockMatrix().size().cols - 1}), 2);
         },
         0, 0.8},
        {"a cascade of seven in the bottom row of a nearly full board",
         [] {
             // The warning comes first, so the cascade's combo flies while the hammer's button is
             // already swelling.
             hud().updateAlertOutline(true);
             hud().OnMergeCompletion(7, blockRect({0, 1}), 2);
         },
         0, 0.8},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.name);
        reloadScene();
        closeScreens();
        moment.start();
        wait(moment.from);
        std::vector<std::string> found;
        // Advances frame by frame, since a button at the top of its swing may touch a neighbour
        // for a few frames only.
        for (double shown = moment.from; shown < moment.to; shown += frames(1)) {
            wait(frames(1));
            for (const std::string& problem : inspect::layoutProblems())
                found.push_back(fmt::format("{:.2f} s: {}", shown, problem));
        }
        EXPECT_THAT(found, testing::IsEmpty());
    }
}

TEST_P(ReadableEffects, TheBoardFullPulseSwellsToItsFullPunchClearOfItsNeighbours) {
    for (const bool crowded : {false, true}) {
        SCOPED_TRACE(crowded ? "with a third power-up, which narrows every button" : "with the usual power-ups");
        globals().is2XPUActive = crowded;
        reloadScene();
        closeScreens();
        // Confirms that the third button really came or went, without which both passes would test
        // the same dock.
        ASSERT_EQ(view().dock->button(PowerUpTypes::BLOCK_2X).active(), crowded);
        const Node& hammer = view().dock->button(PowerUpTypes::HAMMER);
        hud().updateAlertOutline(true);
        float largest = 0;
        std::vector<std::string> found;
        for (double shown = 0; shown < 1.6; shown += frames(1)) {
            wait(frames(1));
            // Keeps the highest scale seen on the way, as the button has shrunk again by the end.
            largest = std::max(largest, hammer.scale().x);
            for (const std::string& problem : inspect::layoutProblems())
                found.push_back(fmt::format("{:.2f} s: {}", shown, problem));
        }
        // Shows that the swell was really seen: a hammer that never grew would also be clear of
        // its neighbours.
        EXPECT_NEAR(largest, 1.3f, 0.01f);
        EXPECT_THAT(found, testing::IsEmpty());
    }
}

// The name generator puts the size into each test's name, such as 1080x1920, so a failure tells
// its display.
INSTANTIATE_TEST_SUITE_P(Displays, ReadableEffects,
                         testing::Values(platform::DisplaySize{1080, 1920}, platform::DisplaySize{1080, 2400},
                                         platform::DisplaySize{1536, 2048}),
                         [](const auto& each) { return fmt::format("{}x{}", each.param.width, each.param.height); });

} // namespace
} // namespace zentiq
