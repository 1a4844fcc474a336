#include "game_screen/blocks/board_tile.h"

#include "engine/widgets/builders.h"

namespace zentiq {
namespace {

constexpr Sprite tileSprite{"blocks/tile"};
constexpr Sprite recessSprite{"blocks/tile_recess"};

} // namespace

BoardTile::BoardTile() : Image(tileSprite) {
    add(ui::image(recessSprite).fill().as(recess));
}

void BoardTile::init(int newId, int newRow, int newCol, float boardScaleFactor) {
    id = newId;
    row = newRow;
    col = newCol;
    recess->setScale(recess->scale() * boardScaleFactor);
}

} // namespace zentiq
