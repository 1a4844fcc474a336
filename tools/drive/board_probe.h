#pragma once

#include "app/common.h"
#include "engine/base/geometry.h"

namespace zentiq {

/// Where on the canvas a cell is; row 0 is the bottom, and fractions lie between cells. Throws without a board.
Vec2 cellOnCanvas(float row, float col);
/// Replaces the board with these exponents, row by row from the bottom.
void setBoard(const std::vector<int>& exponents);
/// Adds "rows", "cols", "board", "held" and "inputsEnabled" to the driver's state.
void describeBoard(Json& state);

} // namespace zentiq
