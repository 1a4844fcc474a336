/*
 * Times a first start of the services and a run of preference writes, both by the wall clock, so
 * that time spent waiting counts too.
 */
#include "bench_game.h"
#include "platform/preferences.h"

#include <benchmark/benchmark.h>

namespace zentiq {
namespace {

void firstLaunch(benchmark::State& state) {
    for ([[maybe_unused]] auto each : state) {
        BenchGame game;
        game.application.startServices();
    }
}
BENCHMARK(firstLaunch)->Unit(benchmark::kMillisecond)->UseRealTime();

void writePreference(benchmark::State& state) {
    const BenchGame game;
    int count = 0;
    // The number rises with each pass, so no write repeats the value before it.
    for ([[maybe_unused]] auto each : state)
        platform::prefs().setInt("count", ++count);
}
BENCHMARK(writePreference)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace zentiq
