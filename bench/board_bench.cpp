#include "allocation_counter.h"
#include "app/app_manager.h"
#include "app/common.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/scene_names.h"
#include "bench_game.h"
#include "core/saved_game.h"
#include "drive/bare_board_scene.h"
#include "drive/board_player.h"
#include "engine/draw/painter.h"

#include <benchmark/benchmark.h>

namespace zentiq {
namespace {

constexpr double frameSeconds = 1.0 / 60;
constexpr int tutorialFinished = 100;

// From the bottom row up. Pulling the top left block to the right sets off eight merges down the second column.
const std::vector<int> fullBoard{
    9,  9, 9,  10, 9,  //
    10, 8, 10, 9,  10, //
    9,  7, 9,  10, 9,  //
    10, 6, 10, 9,  10, //
    9,  5, 9,  10, 9,  //
    10, 4, 10, 9,  10, //
    9,  3, 9,  10, 9,  //
    2,  2, 10, 9,  12,
};

struct BoardBench : BenchGame {
    BoardBench() {
        application.launch();
        app().setupUserProfile();
    }

    void frame() { application.frame(frameSeconds); }

    /// A new game, for an empty text.
    void open(const std::string& savedGame) {
        profile().savedGame = savedGame;
        app().updateUserProfile(profile(), false);
        BareBoardScene::load();
        settle();
    }

    void openBoard(const std::vector<int>& exponents) { open(savedBoard(exponents)); }

    void settle() {
        for (int left = 5 * 60; left > 0; --left)
            frame();
    }

    static std::string savedBoard(const std::vector<int>& exponents) {
        return SavedGame{.blocksList = exponents, .window = {2, 7}, .maxBlockExp = 12}.toJson();
    }

    BoardPointer pointer{[this] { frame(); }};
};

/// The same board inside the real game scene, with its HUD, for a player past the tutorial.
struct GameSceneBench : BoardBench {
    GameSceneBench() {
        prefs().setInt(PrefKeys::TutorialState, tutorialFinished);
        // Home opens no daily reward over the game.
        prefs().setDateTime("DRPopUp", now() + TimeSpan::fromHours(6));
        while (stage().sceneName() != SceneNames::home)
            frame();
    }

    void openBoard(const std::vector<int>& exponents) {
        profile().savedGame = savedBoard(exponents);
        app().updateUserProfile(profile(), false);
        stage().loadScene(SceneNames::game);
        settle();
    }
};

/// One frame of a cascade on a full board, updated and turned into a draw list. The budget is 0.3 ms and 12 batches.
template <class Bench>
void cascadeFrame(benchmark::State& state) {
    Bench game;
    DrawList list;
    size_t mostBatches = 0;
    int cascades = 0;
    const auto draw = [&] {
        Painter painter(list, Rect::around({}, stage().canvasSize()), {{}, stage().displaySize()});
        stage().canvas().paintTree(painter);
    };
    const auto startCascade = [&] {
        game.openBoard(fullBoard);
        game.pointer.press({7, 0});
        game.pointer.move({7, 1}, 1);
        game.pointer.release();
        ++cascades;
    };

    // The first cascade also rasterises its pictures.
    for (startCascade(); !gameCore().inputsEnabled(); draw())
        game.frame();

    for ([[maybe_unused]] auto each : state) {
        if (gameCore().inputsEnabled()) {
            state.PauseTiming();
            startCascade();
            state.ResumeTiming();
        }
        game.frame();
        draw();
        mostBatches = std::max(mostBatches, list.batches.size());
    }
    state.counters["batches"] = static_cast<double>(mostBatches);
    // A cascade that never started would leave this near 1.
    state.counters["framesPerCascade"] = static_cast<double>(state.iterations()) / cascades;
}
BENCHMARK(cascadeFrame<BoardBench>)->Name("cascadeFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(cascadeFrame<GameSceneBench>)->Name("cascadeFrameWithHud")->Unit(benchmark::kMicrosecond);

/// The whole save of a full board, as the game makes it after every move: the board, the tally, the daily quests and
/// the profile. The budget is 2 ms.
void saveBoard(benchmark::State& state) {
    BoardBench game;
    game.openBoard(fullBoard);
    for ([[maybe_unused]] auto each : state) {
        ++profile().stars;
        gameCore().saveGame(false);
    }
    if (SavedGame::fromJson(profile().savedGame).blocksList != fullBoard)
        state.SkipWithError("the board was not saved");
}
BENCHMARK(saveBoard)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// One move of the seeded player, with its audit and without drawing. `gameSeconds` per second must be 200 or more.
void undrawnPlay(benchmark::State& state) {
    BoardBench game;
    std::optional<BoardPlayer> player;
    uint64_t seed = 0;
    double gameSeconds = 0;
    const auto runFrame = [&] {
        game.frame();
        gameSeconds += frameSeconds;
    };
    for ([[maybe_unused]] auto each : state) {
        if (!player || !player->playMove()) {
            game.open("");
            player.emplace(runFrame, ++seed, BoardPlayer::Style{});
        }
    }
    state.counters["gameSeconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(undrawnPlay)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// What a drag asks of the board in one frame, while the block scrapes along a wall. It must not allocate.
void dragQueries(benchmark::State& state) {
    BoardBench game;
    std::vector<int> exponents = fullBoard;
    for (size_t index = 0; index < exponents.size(); index += 5)
        exponents[index] = index == 0 ? 11 : 0;
    game.openBoard(exponents);

    BlockGrid& grid = gameCore().blockMatrix();
    const BoardGeometry& geometry = gameCore().geometry();
    Block& block = *grid.at({0, 0});
    grid.remove(block);
    HeldBlock held(block, grid, geometry, 1);

    int row = 0;
    const size_t before = allocationCount();
    for ([[maybe_unused]] auto each : state) {
        held.setSelectedBlockPos(geometry.centreOf({row++ % 7, 1}));
        held.changesSelectedBlockPos_v4(*held.getNearestBlock());
        benchmark::DoNotOptimize(held.getNearestBoardTile());
    }
    const size_t allocations = allocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(dragQueries);

} // namespace
} // namespace zentiq
