#include "app/common.h"
#include "engine/scene/stage.h"
#include "engine/window.h"
#include "main/application.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace zentiq {
namespace {

using Clock = std::chrono::steady_clock;

// The splash and Home's entrance are over by then.
constexpr double settlingSeconds = 12;
constexpr double measuredSeconds = 5;

double cpuSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

/// The real game in a real window, on Home once nothing moves any more: the share of one core that it uses, and the
/// frames that it draws, while the player looks at it. The budget is 2% and none.
void stillHome(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for ([[maybe_unused]] auto each : state) {
        const TempFolder folder;
        Application application({.dataDir = folder.path(), .seed = 1});
        Window window("Zentiq");
        application.launch();

        // Timers, since a still game has nothing else to wake it.
        Clock::time_point started;
        double cpuAtStart = 0;
        int framesAtStart = 0;
        Node& timers = stage().overlay();
        timers.after(settlingSeconds, [&] {
            started = Clock::now();
            cpuAtStart = cpuSeconds();
            framesAtStart = window.framesDrawn();
        });
        timers.after(settlingSeconds + measuredSeconds, [&] { window.close(); });
        window.run([&](double seconds) { application.frame(seconds); });

        const double wall = std::chrono::duration<double>(Clock::now() - started).count();
        state.counters["coreShare%"] = 100 * (cpuSeconds() - cpuAtStart) / wall;
        state.counters["framesDrawn"] = window.framesDrawn() - framesAtStart;
        application.quit();
    }
}
BENCHMARK(stillHome)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace zentiq
