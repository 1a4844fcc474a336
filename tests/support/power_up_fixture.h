#pragma once

#include "app/globals.h"
#include "core/game_core.h"
#include "drive/board_probe.h"
#include "engine/scene/stage.h"
#include "game_screen/hud/game_ui_manager.h"
#include "support/play_test.h"

namespace zentiq {

/// Exponents, row by row from the bottom.
using Board = std::vector<int>;

/// A game with every power-up switched on.
class PowerUpFixture : public PlayTest {
protected:
    static constexpr int purse = 1000;
    static constexpr int price = 100;

    PowerUpFixture() {
        startInGame();
        globals().isBombPUActive = globals().is2XPUActive = true;
        GameUIManager::instance().initialization();
        profile().stars = purse;
    }

    static Board board() { return gameCore().blockMatrix().exponents(); }
    static Board padded(Board exponents) {
        exponents.resize(board().size());
        return exponents;
    }

    /// For the pieces that the game itself never calls.
    template <class T>
    static T& findInScene() {
        T* found = nullptr;
        stage().canvas().visit([&](Node& node) { found = found ? found : dynamic_cast<T*>(&node); });
        if (!found)
            throw std::runtime_error("no such node in the scene");
        return *found;
    }
};

} // namespace zentiq
