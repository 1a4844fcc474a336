#include "app/common.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/scene_names.h"
#include "bench_game.h"
#include "engine/draw/graphics.h"
#include "engine/draw/painter.h"
#include "engine/scene/stage.h"
#include "platform/standin/journal.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <numeric>

namespace zentiq {
namespace {

constexpr double frameSeconds = 1.0 / 60;
constexpr int framesPerScene = 60;
constexpr int reloads = 100;
constexpr int sample = 20;
constexpr int tutorialFinished = 100;
constexpr double megabyte = 1 << 20;

/// What the heap holds now, in megabytes.
double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / megabyte;
}

double residentSet() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages >> pages;
    return static_cast<double>(pages * static_cast<size_t>(sysconf(_SC_PAGESIZE))) / megabyte;
}

double mean(std::span<const double> values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// Memory after each of 100 scene loads, hopping Home, Game and Empty (which goes on to Game) through the real
/// loading, each drawn for a second. The first 20 and the last 20 must agree.
void sceneReloads(benchmark::State& state) {
    BenchGame game;
    prefs().setInt(PrefKeys::TutorialState, tutorialFinished);
    prefs().setDateTime("DRPopUp", now() + TimeSpan::fromHours(6));
    game.application.launch();

    DrawList drawn;
    const auto runScene = [&] {
        for (int frame = 0; frame < framesPerScene; ++frame) {
            game.application.frame(frameSeconds);
            Painter painter(drawn, Rect::around({}, stage().canvasSize()), {{}, stage().displaySize()});
            stage().canvas().paintTree(painter);
            // What a window would upload and let go of.
            engine::Graphics::instance().atlas.takeChanges();
        }
    };
    while (stage().sceneName() != SceneNames::home)
        runScene();

    static constexpr std::array hops{SceneNames::game, SceneNames::empty, SceneNames::home};
    std::vector<double> heap;
    std::vector<double> resident;
    for ([[maybe_unused]] auto each : state) {
        globals().nextScene = SceneNames::game;
        stage().loadScene(hops[heap.size() % hops.size()]);
        runScene();
        // The stand-ins keep their latest events for tests, where a real service would send them away.
        platform::Journal::instance().take();
        heap.push_back(heapInUse());
        resident.push_back(residentSet());
    }

    const auto first = [](const std::vector<double>& values) { return mean(std::span(values).first(sample)); };
    const auto last = [](const std::vector<double>& values) { return mean(std::span(values).last(sample)); };
    state.counters["heapFirstMB"] = first(heap);
    state.counters["heapLastMB"] = last(heap);
    state.counters["rssFirstMB"] = first(resident);
    state.counters["rssLastMB"] = last(resident);
}
BENCHMARK(sceneReloads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(reloads);

} // namespace
} // namespace zentiq
