/*
 * Opens each sampled screen on three display sizes, checks its layout and paints it, and checks
 * that the samples and the table of screens cover the same types.
 */
#include "app/screens/screen.h"
#include "drive/samples.h"
#include "engine/draw/painter.h"
#include "engine/scene/stage.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

constexpr double settleSeconds = 3;

class EveryScreen : public PlayTest, public testing::WithParamInterface<platform::DisplaySize> {};

TEST(ScreenTable, EveryScreenHasASampleAndEverySampleAScreen) {
    // The loop assumes that DoubleUpScreen is the last value of the enum; a type added after it
    // would go unchecked. Types with neither a table entry nor a sample pass.
    for (int value = 0; value <= static_cast<int>(ScreenType::DoubleUpScreen); ++value) {
        const auto type = static_cast<ScreenType>(value);
        EXPECT_EQ(findInScreenTable(type) != nullptr, samples().contains(type)) << nameOf(type);
    }
}

TEST_P(EveryScreen, OpensPaintsAndFitsTheDisplay) {
    // The size must be set before reinstall(), which brings up the app that uses it.
    options.displaySize = GetParam();
    reinstall();
    startInGame();
    EXPECT_THAT(inspect::layoutProblems(), testing::IsEmpty());
    for (const auto& [type, sample] : samples()) {
        SCOPED_TRACE(nameOf(type));
        stage().loadScene("Game");
        wait(0.1);
        driver().open(type);
        // Checked before the wait, since a screen may close itself within those three seconds.
        EXPECT_TRUE(isOpen(type));
        wait(settleSeconds);

        // Painting reads every picture that the screen names; a missing one is a fault.
        DrawList list;
        Painter painter(list, stage().canvas().localRect(), {{}, stage().canvasSize() / 8});
        stage().canvas().paintTree(painter);
        EXPECT_THAT(inspect::layoutProblems(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, EveryScreen,
                         testing::Values(platform::DisplaySize{1080, 1920}, platform::DisplaySize{1080, 2400},
                                         platform::DisplaySize{1536, 2048}),
                         [](const auto& each) { return fmt::format("{}x{}", each.param.width, each.param.height); });

} // namespace
} // namespace zentiq
