/*
 * Draws one day of the ladder as a card and restyles it by comparing its day with the rung on
 * offer. The constructor builds all the layers once and keeps pointers to those that change.
 * showAgainst then switches them on and off, and can be called again after each claim because it
 * stops the old animations before it starts new ones.
 */
#include "rewards/daily_reward/day_tile.h"

#include "app/ui/kit/kit.h"
#include "rewards/prize_pieces.h"

namespace zentiq {
namespace {

constexpr float tileHeight = 330;
constexpr float captionHeight = 64;
constexpr float amountHeight = 72;
constexpr float raysSide = 330;
constexpr float tickSide = 130;
constexpr float highlightAlpha = 0.4f;
constexpr float dimAlpha = 0.3f;
constexpr double raysTurnSeconds = 10;
constexpr float breathScale = 1.08f;
constexpr double breathSeconds = 0.7;

constexpr Color litColor = Color::hex(0xB0409E);
constexpr PanelStyle tileStyle{.color = palette::card, .radius = Metrics::cardRadius, .sheen = 0.12f, .lip = 8};
constexpr PanelStyle frameStyle{.color = palette::gold, .radius = Metrics::cardRadius, .border = 7, .hollow = true};

struct Prize {
    int rank;
    float side;
};

// Indexed by reward id, so it needs one entry for each rung. Days 2 and 3 share a picture, drawn
// at 140 and at 168.
constexpr std::array<Prize, dailyStreak::dailyRewardList.size()> prizes{
    {{0, 120}, {1, 140}, {1, 168}, {2, 186}, {3, 196}}};

} // namespace

DayTile::DayTile(const DailyReward& reward) : Panel(tileStyle), day(reward.itemOrder) {
    const Prize& prize = prizes.at(static_cast<size_t>(reward.id));
    setHeight(tileHeight);
    editLayout().width = Sizing::Fill;
    // Each as() fills a field that showAgainst uses without a null check, so a layer dropped here
    // must go there too.
    add(ui::stack().fill().clipped().with(ui::rays(raysSide, white).as(highLightedImage)),
        ui::image(prizePicture(prize.rank)).as(picture).size(prize.side),
        ui::label(fmt::format("DAY {}", day), style::value.sized(36))
            .height(captionHeight)
            .anchor(Align::Top)
            .margin({.top = Gap::tiny}),
        ui::label(std::to_string(reward.itemQty),
                  style::amount.sized(54).outlined(style::button.outline, palette::darkText))
            .as(amount)
            .height(amountHeight)
            .anchor(Align::Bottom)
            .margin({.bottom = Gap::tiny}),
        ui::panel({.color = black.withAlpha(dimAlpha), .radius = Metrics::cardRadius}).as(dimImage).fill(),
        ui::panel(frameStyle).as(frame).fill(),
        ui::image(art::tick).as(tickImage).size(tickSide).anchor(Align::Bottom).margin({.bottom = Gap::medium}));
    highLightedImage->setColorAlpha(highlightAlpha);
}

void DayTile::showAgainst(const DailyReward& current) {
    const bool isClaimed = day < current.itemOrder;
    const bool isCurrent = day == current.itemOrder;
    // Tested before the tick is switched on below, so it springs in only when it was off and a
    // reload does not replay it.
    if (isClaimed && !tickImage->active())
        popIn(*tickImage);
    tickImage->setActive(isClaimed);
    dimImage->setActive(isClaimed);
    amount->setActive(!isClaimed);

    setColor(isCurrent ? litColor : palette::card);
    frame->setActive(isCurrent);
    highLightedImage->setActive(isCurrent);
    // Both animations loop, so they are stopped on each call; otherwise a tile that stays current
    // would gather more of them, and one that was claimed would go on moving. The scale goes back
    // to 1 because the pulse may have been cut off anywhere up to 1.08.
    highLightedImage->cancelTweens();
    picture->cancelTweens();
    picture->setScale(1);
    if (isCurrent) {
        spin(*highLightedImage, raysTurnSeconds);
        picture->tween().scale(breathScale, breathSeconds).ease(ease::inOutSine).pingPong().loop();
    }
}

} // namespace zentiq
