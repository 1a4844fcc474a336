#include "app/ui/abbreviation.h"
#include "bench_game.h"

#include <benchmark/benchmark.h>

namespace zentiq {
namespace {

// A score of that many digits, as a hostile profile could bring it.
void abbreviateLongScore(benchmark::State& state) {
    BenchGame game;
    game.application.startServices();
    const std::string score = "1" + std::string(static_cast<size_t>(state.range(0)) - 1, '7');
    for ([[maybe_unused]] auto each : state)
        benchmark::DoNotOptimize(AbbreviationUtility::AbbreviateScore(score, 6));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(abbreviateLongScore)->RangeMultiplier(10)->Range(100, 1'000'000)->Complexity()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zentiq
