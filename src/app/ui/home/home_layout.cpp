/*
 * Builds the home page's tree of nodes and holds its two movements, the entrance and the shift for
 * a top banner. The constructor stacks the parts from top bar to dock, and as() stores the nodes
 * that change later in members. Labels start empty and buttons start visible; onStart then fills
 * in the values, hides what is unavailable, and calls setScreenForBannerAd and playEntrance. All
 * of that relies on the constructor having bound the members first.
 */
#include "app/screens/screens_manager.h"
#include "app/texts.h"
#include "app/ui/home/home_ui_manager.h"
#include "app/ui/kit/kit.h"
#include "app/ui/kit/purse.h"
#include "game_screen/blocks/block_dummy.h"

namespace zentiq {
namespace {

constexpr float sideMargin = 36;
constexpr float logoWidth = 680;
constexpr float blockSide = 330;
constexpr float railWidth = 180;
// Three buttons of 196 and the two gaps between them. The 196 must match the height in railButton.
constexpr float railHeight = 3 * 196 + 2 * Gap::medium;
constexpr Vec2 playSize{680, 200};

constexpr float tallAspect = 1.9f;
constexpr float tallBannerShift = 165;
constexpr double entranceSeconds = 0.5;

constexpr TextStyle tileCaption = style::value.sized(style::caption.size);
const PanelStyle pillStyle{
    .color = palette::well.darker(0.3f), .radius = PanelStyle::round, .border = 3, .borderColor = palette::rim};
constexpr PanelStyle dockStyle{.color = palette::panel,
                               .radius = 56,
                               .sheen = 0.08f,
                               .lip = 12,
                               .border = 3,
                               .borderColor = palette::rim,
                               .shadow = 30};

/// A picture on a coloured tile, with a tag across its foot.
Build<Button> railButton(Sprite picture, Color color, Build<Label> caption) {
    // The tile takes 168 from the top and the tag 54 from the bottom of a height of 196, so they
    // overlap by 26. The picture is raised by 14 to stay clear of the tag; y grows upwards.
    const PanelStyle tile{.color = color,
                          .radius = 44,
                          .sheen = 0.22f,
                          .lip = 10,
                          .border = 3,
                          .borderColor = white.withAlpha(0.25f),
                          .shadow = 18};
    return ui::tappable()
        .size(railWidth, 196)
        .with(ui::panel(tile).size(160, 168).anchor(Align::Top).with(ui::image(picture).size(128).at(0, 14)),
              ui::panel(pillStyle)
                  .fillWidth()
                  .height(54)
                  .anchor(Align::Bottom)
                  .padding(Gap::small, 0)
                  .with(std::move(caption).fillWidth()));
}

// For a fixed caption. The overload above takes a finished label, which lets the caller bind it
// with as() and change its text later, as the video button does.
Build<Button> railButton(Sprite picture, Color color, std::string_view caption) {
    return railButton(picture, color, ui::label(caption, tileCaption));
}

Build<Node> rail() {
    // The height is fixed and the buttons hang from the top, so hiding one does not change the
    // room the rail takes beside the showcase.
    return ui::column(Gap::medium).size(railWidth, railHeight).align(Align::Top);
}

Build<Button> dockButton(Sprite picture, std::string_view caption) {
    // Has no width of its own; the buttons share the width of the dock.
    return ui::tappable().fillWidth().column().with(ui::image(picture).size(136), ui::label(caption, tileCaption));
}

} // namespace

// The backdrop is added first and so lies behind the rest. The spacers divide the height that is
// left over: if 600 units are free, each of the six gets 100, which leaves 100 above the logo and
// 200 on either side of the play button, where they come in pairs.
HomeUIManager::HomeUIManager() {
    // Laid out above a bottom banner; a top banner pushes it all down into that room.
    add(ui::backdrop(), ui::safeArea()
                            .as(moveObjects)
                            .at(0, Metrics::bannerHeight / 2)
                            .column()
                            .padding(sideMargin, Gap::medium)
                            .with(topBar(), ui::spacer(), ui::image(art::logo).as(logo).width(logoWidth), ui::spacer(),
                                  ui::row().fillWidth().with(dailyRail(), showcase(), extrasRail()), ui::spacer(),
                                  ui::spacer(), playButton(), ui::spacer(), ui::spacer(), dock()));
    // Made after the page, so that it follows the page's own nodes in the tree.
    make<ScreensManager>();
}

Build<Node> HomeUIManager::topBar() {
    // The click handlers here and below capture this, which holds because the buttons are part of
    // this object's own tree.
    return ui::row().fillWidth().with(
        ui::make<Purse>().as(purse).onClick("onBtnShopDiaClick", [this] { openShop(); }), ui::spacer(),
        ui::iconButton(Sprite::icon("settings")).onClick("onBtnSettingsClick", [this] { onBtnSettingsClick(); }));
}

Build<Node> HomeUIManager::dailyRail() {
    // The daily reward button is bound because onStart hides it when that feature is off.
    return rail().with(
        railButton(art::gift, palette::violet, "Gift")
            .onClick("OnBtnDailyGiftClick", [this] { OnBtnDailyGiftClick(); }),
        railButton(art::wheel, palette::violet, "Spin").onClick("OnBtnWheelClick", [this] { OnBtnWheelClick(); }),
        railButton(art::calendar, palette::violet, "Daily").as(dailyReward).onClick("OnBtnDailyDRClick", [this] {
            OnBtnDailyDRClick();
        }));
}

Build<Node> HomeUIManager::extrasRail() {
    // The badge is switched by checkForNoti. The video button's caption is empty until
    // updateVideoRewardText runs, and the whole button is hidden while no rewarded video is
    // available.
    return rail().with(railButton(art::quest, palette::violet, "Quests")
                           .as(dailyQuest)
                           .with(ui::badge().as(dailyQuestNoti))
                           .onClick("OnBtnQuestClick", [this] { OnBtnQuestClick(); }),
                       railButton(art::cards, palette::violet, "Cards")
                           .onClick("OnBtnCardCollectionClick", [this] { OnBtnCardCollectionClick(); }),
                       railButton(art::video, palette::amber,
                                  ui::label("", tileCaption.colored(palette::diamond)).as(videoAdRewardText))
                           .as(btnVideo)
                           .with(ui::image(art::diamond).size(68).floating(Align::TopRight).at(Gap::tiny, Gap::small))
                           .onClick("onBtnVideoAdClick", [this] { onBtnVideoAdClick(); }));
}

Build<Node> HomeUIManager::showcase() {
    // The halo is far larger than the block, up to 820 against 330, so it floats and does not
    // stretch the layout. It comes before the block in order to lie behind it. The score is held
    // to 340, which with the crown's 92 leaves 68 of the pill's 500 for the gap and the edges.
    return ui::column(Gap::large)
        .fillWidth()
        .with(ui::stack()
                  .size(blockSide)
                  .margin({.top = Gap::large})
                  .with(ui::stack().as(halo).floating().with(ui::glow(820, palette::violet),
                                                             ui::rays(660, palette::diamond)),
                        ui::make<BlockDummy>().as(maxBlock).size(blockSide)),
              ui::tappable()
                  .column(Gap::tiny)
                  .with(ui::label("BEST SCORE", style::caption),
                        ui::panel(pillStyle)
                            .size(500, 116)
                            .row(Gap::small)
                            .with(ui::image(art::crown).size(92),
                                  ui::label("", style::amount.sized(style::title.size)).as(bestScore).maxWidth(340)))
                  .onClick("onBtnLeaderboardBestScoreClick", [this] { openLeaderboard(); }));
}

Build<ExButton> HomeUIManager::playButton() {
    auto play = ui::button(Texts::ButtonsTexts::play, ButtonColor::Green, Sprite::icon("play_arrow"))
                    .size(playSize.x, playSize.y)
                    .onClick("OnBtnPlayClick", [this] { OnBtnPlayClick(); });
    // Adjusted after building, since these settings belong to the button's own icon and label. The
    // text style is derived from the current one, so only its size changes.
    play->setRadius(64);
    play->icon().setSize({140, 140});
    play->label().setStyle(play->label().style().sized(style::hero.size));
    return play;
}

Build<Panel> HomeUIManager::dock() {
    // Shop and Ranks call the same methods as the purse and the best score above, so each pair
    // behaves alike.
    return ui::panel(dockStyle)
        .fillWidth()
        .row()
        .padding({Gap::small, Gap::small, Gap::small, Gap::medium})
        .with(dockButton(art::shop, "Shop").onClick("onBtnShopIconClick", [this] { openShop(); }),
              dockButton(art::trophy, "Ranks").onClick("onBtnLeaderboardIconClick", [this] { openLeaderboard(); }),
              dockButton(art::palette, "Themes").onClick("onBtnThemesClick", [this] { onBtnThemesClick(); }),
              dockButton(art::profile, "Profile").onClick("onBtnProfileClick", [this] { onBtnProfileClick(); }));
}

// The pieces start at 70% and grow to full size in half a second; outBack carries them slightly
// past 1 before they settle.
void HomeUIManager::playEntrance() {
    for (Node* piece : std::initializer_list<Node*>{logo, maxBlock, halo}) {
        piece->setScale(0.7f);
        piece->tween().scale(1, entranceSeconds).ease(ease::outBack);
    }
}

// Lowers the page by a relative amount, so it is meant to be called once for each page built. For
// a bottom banner nothing moves, as the layout already leaves that room.
void HomeUIManager::setScreenForBannerAd(bool isTop) {
    // Not `aspect()`, whose rounding would put a display of exactly 19:10 on the short side.
    const Vec2 display = stage().displaySize();
    // Divided as doubles: 2052 by 1080 gives 1.9, which is just above the float 1.9f (about
    // 1.89999998), so exactly 19:10 counts as tall.
    const bool isTall = static_cast<double>(display.y) / display.x > tallAspect;
    // On a short display the page goes from half a banner above the centre to half a banner below
    // it.
    if (isTop)
        moveObjects->setY(moveObjects->y() - (isTall ? tallBannerShift : Metrics::bannerHeight));
}

} // namespace zentiq
