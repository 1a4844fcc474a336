#pragma once

#include "app/common.h"
#include "engine/widgets/image.h"

namespace zentiq {

/// The socket under one cell of the board. Its colour is the node's.
class BoardTile : public Image {
public:
    BoardTile();

    /// `boardScaleFactor` sizes the recess within the tile.
    void init(int newId, int newRow, int newCol, float boardScaleFactor);

    int id = -1;
    int row = -1;
    int col = -1;

private:
    void suitBackground();

    Image* recess = nullptr;
};

} // namespace zentiq
