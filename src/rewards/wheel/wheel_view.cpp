/*
 * Draws the wheel and animates it on request, leaving speed and stopping point to the caller. The
 * constructor stacks the fixed parts around a board, showPrizes fills that board, and turnTo
 * rotates it and flicks the pointer as pegs go by. celebrate lights the halo and shade and makes
 * one prize pulse, so it needs showPrizes to have run first.
 */
#include "rewards/wheel/wheel_view.h"

#include "rewards/prize_pieces.h"

namespace zentiq {
namespace {

constexpr Sprite faceSprite{"wheel/face"};
constexpr Sprite shadeSprite{"wheel/shade"};
constexpr Sprite rimSprite{"wheel/rim"};
constexpr Sprite bulbSprite{"wheel/bulb"};
constexpr Sprite hubSprite{"wheel/hub"};
constexpr Sprite pointerSprite{"wheel/pointer"};
constexpr Sprite standSprite{"wheel/stand"};

constexpr Vec2 viewSize{940, 1130};
constexpr float haloSide = 1500;
constexpr float pointerRise = 44;
constexpr float pointerPivotY = 0.69f;

constexpr float prizeRadius = 255;
constexpr float prizeTextWidth = 190;
constexpr float prizePictureSide = 112;
constexpr TextStyle prizeText = style::title.sized(68).outlined(0.08f, palette::darkText);
/// The picture of each sector, by how its prize compares with the others.
constexpr std::array<int, wheelSectors> prizeRanks{1, 1, 2, 0, 2, 0, 3, 0};

constexpr int bulbCount = 24;
constexpr float bulbRadius = 426;
constexpr double blinkSeconds = 0.4;

constexpr float flickDegrees = -24;
constexpr double flickSeconds = 0.3;
constexpr float winnerScale = 1.14f;
constexpr double winnerSeconds = 0.45;

/// How many of the pegs between the sectors have passed the pointer.
int pegsPassed(float degrees) {
    // Pegs lie halfway between sector centres, so rounding changes the count there: 22 degrees
    // gives 0 and 23 gives 1. The remainder makes 350 degrees count as 0 too, so passing from 360
    // back to 0 causes no extra flick.
    return static_cast<int>(std::lround(degrees / sectorDegrees)) % wheelSectors;
}

} // namespace

WheelView::WheelView() {
    setSize(viewSize);
    // The stack is a square of 940 at the top of a view 1130 high, so the stand is set 190 below
    // the square's edge. The board is a separate piece so that it can turn while shade, rim, bulbs
    // and hub stay still.
    add(ui::stack()
            .size(viewSize.x)
            .anchor(Align::Top)
            .with(ui::make<Halo>(haloSide).as(halo).hidden(), ui::glow(haloSide, palette::violet),
                  ui::image(standSprite).floating(Align::Bottom).at(0, viewSize.x - viewSize.y),
                  ui::image(faceSprite).as(board), ui::image(shadeSprite).as(shade).hidden(), ui::image(rimSprite),
                  lights(0), lights(1), ui::image(hubSprite),
                  ui::image(pointerSprite)
                      .as(pointer)
                      .floating(Align::Top)
                      .pivot(0.5f, pointerPivotY)
                      .at(0, pointerRise)));
}

/// Every other bulb. The two sets blink in turn.
Build<Node> WheelView::lights(int firstBulb) {
    // firstBulb is also the starting alpha: set 0 begins dark and set 1 lit.
    auto set = ui::stack().alpha(static_cast<float>(firstBulb));
    for (int bulb = firstBulb; bulb < bulbCount; bulb += 2) {
        // With 24 bulbs the spacing is 15 degrees, so bulb 3 sits at 45.
        const Vec2 place = Vec2::atAngle(360.0f * static_cast<float>(bulb) / bulbCount) * bulbRadius;
        set->add(ui::image(bulbSprite).at(place.x, place.y));
    }
    // Each set fades to the opposite alpha and back over the same time, so one brightens while the
    // other dims.
    set->tween().alpha(1 - set->alpha(), blinkSeconds).ease(ease::inOutQuart).pingPong().loop();
    return set;
}

// Meant for one call per view, since each call adds another eight columns to the board and points
// rewardObjectsList at the new ones.
void WheelView::showPrizes(const std::array<int, wheelSectors>& prizes) {
    for (size_t sector = 0; sector < prizes.size(); ++sector) {
        // Turning each column by its angle less 90 makes its top face outward: sector 2, at 90
        // degrees, stands upright at the top.
        const auto angle = static_cast<float>(sector * sectorDegrees);
        const Vec2 place = Vec2::atAngle(angle) * prizeRadius;
        board->add(ui::column()
                       .as(rewardObjectsList[sector])
                       .floating()
                       .at(place.x, place.y)
                       .rotation(angle - 90)
                       .with(ui::label(std::to_string(prizes[sector]), prizeText).maxWidth(prizeTextWidth),
                             ui::image(prizePicture(prizeRanks[sector])).size(prizePictureSide)));
    }
}

void WheelView::turnTo(float degrees) {
    // Compared before the board is turned, while its rotation is still that of the last frame. A
    // frame that passes two pegs flicks once.
    if (pegsPassed(degrees) != pegsPassed(board->rotation()))
        flickPointer();
    board->setRotation(degrees);
}

void WheelView::flickPointer() {
    // Ends a flick still in progress, which would otherwise go on turning the pointer against the
    // new one.
    pointer->cancelTweens();
    pointer->setRotation(flickDegrees);
    pointer->tween().rotate(0, flickSeconds).ease(ease::outBack);
}

void WheelView::celebrate(int sector) {
    halo->shine();
    fadeIn(*halo, 0);
    shade->setActive(true);
    fadeIn(*shade, 0);
    // at() throws for a sector outside 0 to 7, and the entries are null until showPrizes sets
    // them.
    Node& winner = *rewardObjectsList.at(static_cast<size_t>(sector));
    winner.tween().scale(winnerScale, winnerSeconds).ease(ease::inOutSine).pingPong().loop();
}

} // namespace zentiq
