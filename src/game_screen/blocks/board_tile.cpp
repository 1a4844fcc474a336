/*
 * Builds one board socket from a tile picture and a recess, and picks its opacity to suit what
 * lies behind it. The choice is made on construction and again at each theme change.
 */
#include "game_screen/blocks/board_tile.h"

#include "app/event_bus.h"
#include "app/ui/themes/theme_manager.h"
#include "engine/widgets/builders.h"

namespace zentiq {
namespace {

constexpr Sprite tileSprite{"blocks/tile"};
constexpr Sprite recessSprite{"blocks/tile_recess"};

// The tiles are violet in every theme; on other grounds they let the ground's colour through.
constexpr float alphaOnLight = 0.14f;
constexpr float alphaOnDark = 0.55f;

} // namespace

BoardTile::BoardTile() : Image(tileSprite) {
    add(ui::image(recessSprite).fill().as(recess));
    suitBackground();
    EventBusManager::subscribe(EvtType::ThemeChange, {this, &BoardTile::suitBackground});
}

// The first match wins, so a wallpaper outranks a light theme. Only the default theme, when not
// light and without a wallpaper, gets the tile at full strength.
void BoardTile::suitBackground() {
    if (themes().getGameWallpaper())
        setAlpha(alphaOnDark);
    else if (themes().isLightTheme())
        setAlpha(alphaOnLight);
    else
        setAlpha(themes().CurrentTheme().themeId == ThemeManager::defaultThemeId ? 1 : alphaOnDark);
}

void BoardTile::init(int newId, int newRow, int newCol, float boardScaleFactor) {
    id = newId;
    row = newRow;
    col = newCol;
    recess->setScale(recess->scale() * boardScaleFactor);
}

} // namespace zentiq
