#include "app/app_manager.h"
#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "bench_game.h"

#include <benchmark/benchmark.h>

namespace zentiq {
namespace {

/// The local save of a long game. The budget is 2 ms.
void saveProfile(benchmark::State& state) {
    BenchGame game;
    game.application.startServices();
    app().setupUserProfile();
    profile().savedGame.assign(300, '7');
    profile().blocks.assign(2500, '7');
    for ([[maybe_unused]] auto each : state) {
        ++profile().stars;
        app().updateUserProfile(profile(), false);
    }
}
BENCHMARK(saveProfile)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// The database's share of every launch but the first: opening, checking for damage, reading the profile, closing.
void openDatabase(benchmark::State& state) {
    const BenchGame game;
    const Globals shared;
    DatabaseManager().SaveUserProfile({{.userId = "player"}});
    for ([[maybe_unused]] auto each : state)
        benchmark::DoNotOptimize(DatabaseManager().GetUserProfile());
}
// A fixed count, because every opening is logged.
BENCHMARK(openDatabase)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(10);

} // namespace
} // namespace zentiq
