#include "game_screen/hud/pieces/top_bar.h"

#include "app/globals.h"
#include "app/ui/abbreviation.h"
#include "app/ui/art.h"
#include "app/ui/kit/pieces.h"
#include "app/ui/themes/theme_manager.h"

namespace zentiq {
namespace {

constexpr float barHeight = 132;
constexpr Vec2 pillSize{266, 80};
constexpr float pictureSide = 92;
/// Leaves the score room enough for nine digits when both figures are at their longest.
constexpr float widestFigure = 250;
constexpr float plusSide = 40;
constexpr TextStyle scoreStyle = style::hero.sized(88);

/// As wide as `pillSize` at the least, and wider for a long figure, which shrinks only once it is `widestFigure` wide.
Build<Node> pill(Image*& background, Build<Image> picture, Build<Label> figure) {
    return ui::stack()
        .height(pillSize.y)
        .padding({pictureSide - Gap::small, 0, Gap::small, 0})
        .with(ui::image().as(background).floating().fill().fit(Image::Fit::Stretch),
              ui::stack().width(pillSize.x - pictureSide), std::move(figure).maxWidth(widestFigure),
              std::move(picture).size(pictureSide).floating(Align::Left).at(-Gap::small, 0));
}

Build<Panel> plusSign() {
    return ui::panel({.color = palette::green, .radius = PanelStyle::round, .sheen = 0.2f, .border = 3})
        .size(plusSide)
        .floating(Align::BottomLeft)
        .at(plusSide - Gap::tiny, -Gap::tiny)
        .with(ui::symbol("add", plusSide - Gap::tiny));
}

} // namespace

TopBar::TopBar(std::function<void()> onDiamondsClick) {
    // The diamond hangs out of its pill on the left, so that side keeps the wider margin.
    editLayout() = {.width = Sizing::Fill, .flow = Flow::Row, .padding = {Gap::medium, 0, Gap::tiny, 0}};
    setHeight(barHeight);
    add(ui::tappable()
            .onClick("onBtnShopIconClick", std::move(onDiamondsClick))
            .with(pill(pills[0], ui::image(art::diamond).as(coinImage), ui::label("", style::value).as(coinText))
                      .with(plusSign())),
        ui::make<ScoreCounter>("", scoreStyle).as(scoreText).fill().margin({Gap::small, 0, Gap::medium, 0}),
        pill(pills[1], ui::image(art::crown), ui::label("", style::value).as(crownText)));
}

void TopBar::showProfile() {
    showDiamonds();
    scoreText->showStored();
    crownText->setMarkup(displayScore(AbbreviationUtility::parseScore(profile().maxScore)));
}

void TopBar::showDiamonds() {
    coinText->setText(AbbreviationUtility::groupDigits(profile().stars));
}

void TopBar::addScore(const mpz_class& points) {
    const mpz_class total = scoreText->addPoints(points);
    // The best goes first: showing the score may widen the figures, and one score must read alike in both.
    if (total > AbbreviationUtility::parseScore(profile().maxScore)) {
        profile().maxScore = profile().score;
        crownText->setMarkup(displayScore(total));
    }
    scoreText->showAdded(points);
}

void TopBar::ApplyTheme() {
    const bool light = themes().isLightTheme();
    const Color ink = themes().CurrentTheme().textColor;
    for (Image* background : pills)
        background->setSprite(themes().getTopBGSprite());
    coinText->setColor(ink);
    crownText->setColor(light ? ink : palette::gold);

    // The score has no pill, so on a wallpaper it needs an edge.
    if (themes().getGameWallpaper())
        scoreText->setStyle(scoreStyle.outlined(0.07f, palette::darkText));
    else
        scoreText->setStyle(light ? scoreStyle.colored(ink).outlined(0, white.withAlpha(0.6f)) : scoreStyle);
}

} // namespace zentiq
