/*
 * Translates between the driver's plain numbers and the live board: cell positions to canvas
 * points, exponent lists to a new board, and the current board to JSON. Reading the state works
 * without a board, while the other two need one.
 */
#include "drive/board_probe.h"

#include "app/constants.h"
#include "core/board_view.h"
#include "core/game_core.h"

namespace zentiq {

Vec2 cellOnCanvas(float row, float col) {
    const GameCore* core = GameCore::tryInstance();
    if (!core)
        throw std::runtime_error("there is no board");
    // Columns run along x and rows along y from the centre of cell (0, 0), so row 2, column 1.5 is
    // 1.5 cell distances across and 2 up.
    const BoardGeometry& geometry = core->geometry();
    return core->boardView().blocksContainer().toWorld(geometry.centreOf({0, 0}) +
                                                       Vec2{col, row} * geometry.distanceBwBlocks());
}

void setBoard(const std::vector<int>& exponents) {
    if (std::ranges::any_of(exponents, [](int exp) { return exp < 0 || exp > Constants::infinityExp; }))
        throw std::runtime_error("an exponent is out of range");
    GameCore::instance().generateBoard(exponents);
}

void describeBoard(Json& state) {
    GameCore* core = GameCore::tryInstance();
    // Without a board the state still has all its fields: zero rows and columns, an empty list,
    // nothing held and inputs disabled.
    const BoardSize size = core ? core->geometry().size() : BoardSize{0, 0};
    Json board = Json::array();
    for (int row = 0; row < size.rows; ++row)
        for (int col = 0; col < size.cols; ++col)
            board.push(core->blockMatrix().expAt({row, col}));
    const Block* held = core ? core->selectedBlock() : nullptr;
    state.set("rows", size.rows).set("cols", size.cols).set("board", board);
    state.set("held", held ? held->ValueExp : 0).set("inputsEnabled", core && core->inputsEnabled());
}

} // namespace zentiq
