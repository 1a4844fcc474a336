#include "app/app_manager.h"
#include "app/codes.h"
#include "bench_game.h"
#include "engine/draw/painter.h"
#include "engine/scene/stage.h"
#include "online/leaderboard/top_list.h"
#include "support/crowd.h"

#include <benchmark/benchmark.h>

namespace zentiq {
namespace {

constexpr double frameSeconds = 1.0 / 60;
constexpr float scrollPerFrame = 60;

/// One frame of scrolling through a top list of 100 rows, updated and turned into a draw list. The budget is 0.3 ms.
void scrollTopList(benchmark::State& state) {
    BenchGame game;
    game.application.startServices();
    app().setupUserProfile();
    auto& list = stage().overlay().make<TopList>();
    list.setSize({1000, 1200});
    list.populateLVLeaderboard(crowd(LeaderBoardTypes::GLOBAL, 100, 50));
    ScrollView* view = nullptr;
    list.visit([&](Node& node) { view = view ? view : dynamic_cast<ScrollView*>(&node); });

    DrawList drawn;
    float travelled = 0;
    const auto scrollFrame = [&] {
        travelled += scrollPerFrame;
        view->scrollTo(std::fmod(travelled, view->maxOffset()));
        game.application.frame(frameSeconds);
        Painter painter(drawn, Rect::around({}, stage().canvasSize()), {{}, stage().displaySize()});
        stage().canvas().paintTree(painter);
    };
    // The first pass also rasterises the flags and the glyphs.
    while (travelled < view->maxOffset())
        scrollFrame();

    size_t mostBatches = 0;
    for ([[maybe_unused]] auto each : state) {
        scrollFrame();
        mostBatches = std::max(mostBatches, drawn.batches.size());
    }
    state.counters["batches"] = static_cast<double>(mostBatches);
}
BENCHMARK(scrollTopList)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zentiq
