/*
 * Builds the tree of nodes that the game screen shows and keeps it fitted to the display and the
 * theme. The constructor lays out the bars first, because the effects are tied to the top bar and
 * the hammer button; it then shifts the finished parts for tall displays and top banners, and
 * colours them last. The buttons only forward to the `GameUIManager` passed in. Once the layout
 * has given the middle room its size, `fitBoard` scales the board into it, and `fadeIn` lifts the
 * plain cover that hides the scene at first.
 */
#include "game_screen/hud/hud_view.h"

#include "app/event_bus.h"
#include "app/globals.h"
#include "app/screens/screens_manager.h"
#include "app/ui/art.h"
#include "app/ui/themes/theme_manager.h"
#include "engine/scene/stage.h"
#include "game_screen/hud/game_ui_manager.h"
#include "online/ads/pacing.h"

namespace zentiq {
namespace {

constexpr float widestBars = 1000;
constexpr float sideMargin = 12;

constexpr float tallAspect = 2.1f;
constexpr float tallStripRise = 15;
constexpr float tallDrop = 5;
constexpr float longAspect = 1.9f;
constexpr float longBannerRoom = 165;

constexpr double fadeInDelay = 0.2;
constexpr double fadeInSeconds = 0.75;

constexpr Sprite pausePicture{"hud/pause"};

// In double precision, so that a display of exactly 2.1 or 1.9 counts as reaching the constants above.
double aspect() {
    return static_cast<double>(stage().displaySize().y) / stage().displaySize().x;
}

// Height kept free for the banner, zero for a player without ads. A display of 1080 by 2400 has an
// aspect of 2.22 and gets 165; at 1080 by 1920 it is 1.78, and the usual banner height applies.
float bannerRoom() {
    if (AdPacing::isAdFree())
        return 0;
    return aspect() > longAspect ? longBannerRoom : Metrics::bannerHeight;
}

// The bars lie on the screen's own ground, so a wallpaper shows through them whole.
Color shelfColor() {
    return themes().getGameWallpaper() ? clearWhite : themes().CurrentTheme().gameBgColor;
}

// The lambda holds a reference to the controller, which must therefore outlive the buttons made
// from the entry.
MenuEntry entry(GameUIManager& controller, const char* name, void (GameUIManager::*handler)(), Sprite picture) {
    return {name, picture, [&controller, handler] { (controller.*handler)(); }};
}

// Called once for the bottom strip and once for the drop menu, so an entry added here reaches
// both.
std::vector<MenuEntry> menusOf(GameUIManager& hud) {
    return {entry(hud, "onBtnPauseClick", &GameUIManager::onBtnPauseClick, pausePicture),
            entry(hud, "onBtnDRClick", &GameUIManager::onBtnDRClick, art::gift),
            entry(hud, "onBtnShopDiaClick", &GameUIManager::onBtnShopDiaClick, art::shop),
            entry(hud, "onBtnLeaderboardClick", &GameUIManager::onBtnLeaderboardClick, art::podium),
            entry(hud, "onBtnThemesClick", &GameUIManager::onBtnThemesClick, art::palette),
            entry(hud, "onBtnProfileClick", &GameUIManager::onBtnProfileClick, art::profile),
            entry(hud, "onBtnSettingsClick", &GameUIManager::onBtnSettingsClick, art::gear)};
}

} // namespace

HudView::HudView(GameUIManager& controller, Node& board) : board(board) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
    addBars(controller);
    addEffects(controller);
    adjustForDisplay();
    ApplyTheme();
    EventBusManager::subscribe(EvtType::ThemeChange, {this, &HudView::ApplyTheme});
}

void HudView::addBars(GameUIManager& controller) {
    // A canvas 720 wide gives bars of 696, while one of 1080 stops at 1000.
    const float width = std::min(stage().canvasSize().x - 2 * sideMargin, widestBars);
    const auto onPowerUp = [&controller](int type) { controller.onBtnPowerUp(type); };
    const auto onVideo = [&controller] { controller.onBtnVideoAdClick(); };
    const auto onDiamonds = [&controller] { controller.onBtnShopIconClick(); };

    // The column keeps the banner's height free at its lower end. The shelf for a banner at the
    // top floats outside the column and stays hidden until `adjustForDisplay` finds that it is
    // needed.
    add(ui::panel({}).as(scoreTopBar).floating(Align::Top).fillWidth().height(bannerRoom()).hidden(),
        ui::column()
            .as(bars)
            .width(width)
            .fillHeight()
            .padding({.bottom = bannerRoom()})
            .with(ui::make<TopBar>(onDiamonds).as(topBar), ui::stack().fill().as(boardRoom),
                  ui::make<PowerUpDock>(onPowerUp, onVideo).as(dock),
                  // The strip's room stays empty during the tutorial, so that the board never moves.
                  ui::stack()
                      .fillWidth()
                      .height(Metrics::touchTarget)
                      .with(ui::make<MenuStrip>(menusOf(controller)).as(bottomStrip).hidden())));
}

// Children added later lie in front, so the plain cover comes last and hides everything until it
// is lifted.
void HudView::addEffects(GameUIManager& controller) {
    ExButton& hammer = dock->button(PowerUpTypes::HAMMER);
    // The room is taken from the alert's own `punchScale`, so a change to that factor reaches the
    // dock as well.
    dock->keepRoomToSwell(PowerUpTypes::HAMMER, BoardAlert::punchScale);
    // The flying diamond passes beneath the praise word, which stays readable.
    add(ui::make<DiamondBonus>(*topBar).as(diamondBonus),
        ui::stack()
            .as(boardFront)
            .floating()
            .with(ui::make<BoardAlert>(hammer).as(alertOutline), ui::make<GoodJobAnim>().as(goodJobAnim)),
        ui::make<Confetti>().as(newBlockCelebration), ui::make<HandAnimManager2>(hammer).as(hammerDemoManager),
        ui::make<DropMenu>(menusOf(controller), [&controller] { controller.onBtnDropMenuClick(); }).as(dropMenu),
        ui::make<StartScreen>([&controller] { controller.onStartScreenTap(); }).as(startScreen),
        ui::make<StartupMergesTracker>(),
        ui::panel({.color = themes().CurrentTheme().gameBgColor}).fill().as(gameStartImage));
}

// Positive y points up: on a tall display the strip rises by 15, while the top bar and the board's
// room sink by 5 together.
void HudView::adjustForDisplay() {
    if (aspect() >= tallAspect) {
        dock->editLayout().margin.bottom = tallStripRise;
        bottomStrip->setY(tallStripRise);
        topBar->setY(-tallDrop);
        boardRoom->setY(-tallDrop);
    }
    if (globals().isTopBanner && !AdPacing::isAdFree()) {
        scoreTopBar->setActive(true);
        // The free room lies at the lower end of the bars, so moving them down by exactly that
        // height opens it at the top instead.
        bars->setY(-bannerRoom());
    }
}

void HudView::fitBoard(float screenScale) {
    // The screen's scale holds unless the board would be taller than its room: a board 1000 high
    // in a room of 900 gets at most 0.9. The room must have been laid out by now.
    const float scale = std::min(screenScale, boardRoom->size().y / board.size().y);
    // The front layer copies the board's size, scale and place, so that what is shown on it lines
    // up with the blocks.
    boardFront->setSize(board.size());
    for (Node* object : {&board, boardFront}) {
        object->setScale(scale);
        object->setWorldPosition(boardRoom->worldPosition());
    }
}

void HudView::fadeIn() {
    // A screen's scrim would darken the plain cover to black and hide the scene until the cover had gone.
    const auto isUnderScreen = [] {
        const ScreensManager* screens = ScreensManager::tryInstance();
        return screens && screens->stackCount() > 0;
    };
    if (isUnderScreen())
        return uncover();
    // A screen may also open during the fade, which ends about 0.95 seconds after it was set up,
    // so the stack is checked on every frame until then.
    coverWatch = everyFrame([this, isUnderScreen] {
        if (isUnderScreen())
            uncover();
    });
    gameStartImage->tween().delay(fadeInDelay).alpha(0, fadeInSeconds).then([this] { uncover(); });
}

// Ends the cover in all three cases: a screen is already open, one opens midway, or the fade has
// run out. The watch and the tween are both stopped, so that neither acts on the hidden cover
// later.
void HudView::uncover() {
    coverWatch.cancel();
    gameStartImage->cancelTasks();
    gameStartImage->setActive(false);
}

// Runs from the constructor and again on each theme change. The shelf colour is worked out afresh,
// since a wallpaper may have come or gone.
void HudView::ApplyTheme() {
    const Color shelf = shelfColor();
    scoreTopBar->setColor(shelf);
    bottomStrip->setShelfColor(shelf);
    topBar->ApplyTheme();
}

} // namespace zentiq
