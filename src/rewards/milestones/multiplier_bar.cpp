/*
 * Draws a row of factor marks and moves a needle along them. The needle's position is a fractional
 * mark index, place, and placeNeedle() is where it changes, along with the enlarged mark and the
 * needle's x. During the sweep sweepTo() also reports the factor through onFactor; settle() ends
 * the sweep and returns the final factor instead.
 */
#include "rewards/milestones/multiplier_bar.h"

#include "app/ui/kit/look.h"
#include "engine/widgets/builders.h"

#include <cmath>

namespace zentiq {
namespace {

constexpr float firstPlace = 0;
constexpr float lastPlace = MultiplierBar::rewardsX.size() - 1;
constexpr double sweepLeftSeconds = 1.6;
constexpr double sweepRightSeconds = 1.5;
constexpr double settleSeconds = 0.2;

constexpr Sprite needleSprite{"celebration/needle"};
constexpr Vec2 markSize{104, 92};
constexpr float markGap = 8;
constexpr float markRadius = 22;
constexpr float needleSide = 72;
constexpr float needleDrop = 42;
constexpr float chosenScale = 1.14f;
/// By factor, from the lowest: the better the prize, the hotter the colour.
constexpr std::array markColors{palette::blue, Color::hex(0x1FB57C), Color::hex(0xF58A12), Color::hex(0xF0386B)};

Build<Panel> mark(int factor) {
    // Factors 2 to 5 map to colours 0 to 3. This relies on the first reward being the lowest, and
    // a factor above 5 would need another colour, since at() throws past the end.
    const Color color = markColors.at(static_cast<size_t>(factor - MultiplierBar::rewardsX.front()));
    const TextStyle text = style::value.outlined(style::button.outline, color.darker(0.52f));
    return ui::panel({.color = color, .radius = markRadius, .sheen = 0.25f, .lip = Gap::tiny})
        .size(markSize.x, markSize.y)
        .padding({.bottom = Gap::tiny})
        .with(ui::label("x" + std::to_string(factor), text));
}

} // namespace

size_t MultiplierBar::nearestMark(float place) {
    // Clamping comes first, so the result is a valid index into marks: 2.5 gives 3, and 6.4 gives
    // 6.
    return static_cast<size_t>(std::lround(std::clamp(place, firstPlace, lastPlace)));
}

MultiplierBar::MultiplierBar(std::function<void(int)> onFactor) : onFactor(std::move(onFactor)) {
    editLayout().padding.bottom = needleDrop;
    auto track = ui::panel({.color = palette::well, .radius = Metrics::cardRadius}).row(markGap).padding(Gap::small);
    for (const int factor : rewardsX)
        track->add(mark(factor).as(marks.emplace_back()));
    add(std::move(track), ui::image(needleSprite).as(needle).size(needleSide).floating(Align::Bottom));
    // Must follow the loop above, because placeNeedle() indexes marks. It also parks the needle
    // where startSweep() begins, which avoids a jump.
    placeNeedle(lastPlace);
}

void MultiplierBar::startSweep(double delay) {
    needle->tween().delay(delay).then([this] {
        const auto follow = [this](float newPlace) { sweepTo(newPlace); };
        needle->tween()
            .value(lastPlace, firstPlace, sweepLeftSeconds, follow)
            .ease(ease::inOutQuart)
            .then()
            .value(firstPlace, lastPlace, sweepRightSeconds, follow)
            .ease(ease::inOutQuart)
            .loop();
    });
}

int MultiplierBar::settle() {
    // From place 3.4 the needle glides back to mark 3 and the factor is 5. The glide uses
    // placeNeedle(), so onFactor stays silent and the caller must use the returned value.
    const size_t chosen = nearestMark(place);
    needle->cancelTweens();
    needle->tween().value(place, static_cast<float>(chosen), settleSeconds, [this](float to) { placeNeedle(to); });
    return rewardsX[chosen];
}

void MultiplierBar::sweepTo(float newPlace) {
    placeNeedle(newPlace);
    onFactor(rewardsX[nearestMark(place)]);
}

void MultiplierBar::placeNeedle(float newPlace) {
    // The old mark is shrunk before place is overwritten; afterwards there would be no telling
    // which one was enlarged.
    marks[nearestMark(place)]->setScale(1);
    place = newPlace;
    marks[nearestMark(place)]->setScale(chosenScale);
    // Measured from the middle of the row in steps of 104 + 8 = 112: place 3 gives 0, and place 0
    // gives -336.
    needle->setX((place - lastPlace / 2) * (markSize.x + markGap));
}

} // namespace zentiq
