#include "app/app_manager.h"
#include "app/globals.h"
#include "engine/draw/graphics.h"
#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"
#include "engine/scene/stage.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

// Small enough to draw every frame twice in good time.
constexpr float zoom = 0.25f;

/// Every frame of the game drawn as the window draws it, over what it kept of the frames before, and drawn whole.
class CachedFrames : public PlayTest {
protected:
    void SetUp() override {
        startInGame();
        game.afterFrame = [this] { compareFrame(); };
    }

    void run(std::string_view line) {
        const Json answer = game.run(line);
        ASSERT_EQ(answer["ok"], Json(true)) << line << ": " << answer.dump() << " in " << game.run("state").dump();
    }

    void compareFrame() {
        const Rect area = stage().canvas().localRect();
        const Vec2 size = area.size() * stage().scaleFactor() * zoom;
        const Vec2 pixels{std::round(size.x), std::round(size.y)};
        engine::DrawList list;
        {
            engine::Painter painter(list, area, {{}, pixels});
            stage().canvas().paintTree(painter);
        }
        engine::Renderer& renderer = engine::Graphics::instance().renderer();
        const engine::Bitmap kept = renderer.capture(list, pixels);
        const engine::Bitmap whole = renderer.captureWhole(list, pixels);
        ++frames;
        if (kept.pixels != whole.pixels)
            differing.push_back(frames);
    }

    Driver game{*application};
    int frames = 0;
    std::vector<int> differing;
};

TEST_F(CachedFrames, DrawEachFrameAsIfDrawnWhole) {
    const int fromCacheBefore = engine::Graphics::instance().renderer().framesFromCache();
    run("crowd 100 9");
    // A player who has named themselves, whom the leaderboard does not ask for a name.
    profile().firstName = "Tamsin";
    app().updateUserProfile(profile(), false);
    // Pulling the top left block onto its neighbour sets off a cascade down the second column.
    run("board 2 11 2 3 2 3 10 3 2 3 2 9 2 3 2 3 8 3 2 3 2 7 2 3 2 3 6 3 2 3 2 5 2 3 2 4 4 3 2 3");
    run("wait 6");
    for (const std::string_view line : {"press 7 0", "move 7 0.5", "move 7 1", "release", "wait 9"})
        run(line);
    // The new highest block's dialog has opened over the dimmed board; its diamonds fly in.
    run("tap showCoinAnim#1");
    run("wait 3");
    for (const std::string_view line : {"tap OnBtnOk1Click", "wait 2", "tap OnBtnBack", "wait 2"})
        run(line);
    // The leaderboard, under the rate-us popup that comes with it by now.
    for (const std::string_view line : {"tap onBtnLeaderboardClick", "wait 2", "tap OnBtnBack", "wait 1"})
        run(line);
    run("tap onBtnByTop100Click");
    run("wait 2");
    // A fling up the list, and the list coasting to rest.
    for (const std::string_view line :
         {"pointer down 540 1500", "pointer move 540 1100", "pointer move 540 700", "pointer up", "wait 2"})
        run(line);
    EXPECT_THAT(differing, testing::IsEmpty()) << "of " << frames << " frames";
    // Most of them start with what the frame before drew.
    EXPECT_GT(engine::Graphics::instance().renderer().framesFromCache() - fromCacheBefore, frames / 2);
}

} // namespace
} // namespace zentiq
