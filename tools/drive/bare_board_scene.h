#pragma once

#include "core/board_view.h"
#include "core/game_core.h"
#include "engine/scene/stage.h"

namespace zentiq {

/// The board with nothing around it, for tests and benchmarks of the rules alone.
class BareBoardScene : public Scene {
public:
    /// Runs when the board exists and has not yet started.
    using Prepare = std::function<void(GameCore&)>;

    /// Replaces the scene at the end of the next frame. The profile must be loaded by then.
    static void load(const Prepare& prepare = {}) {
        stage().addScene("BareBoard", [prepare] { return std::make_unique<BareBoardScene>(prepare); });
        stage().loadScene("BareBoard");
    }

    explicit BareBoardScene(const Prepare& prepare) : core(make<BoardView>()) {
        if (prepare)
            prepare(core);
    }

    void onStart() override { core.startScene(); }

private:
    GameCore core;
};

} // namespace zentiq
