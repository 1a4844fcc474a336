/*
 * Turns a pointer position into a stepped share and shows it as the track's fill and the knob's
 * place. Pointer and program both go through `setValue`, but only `followPointer` reports a
 * change.
 */
#include "app/ui/kit/slider.h"

#include "engine/scene/stage.h"

#include <cmath>

namespace zentiq {
namespace {

constexpr float knobSide = 68;

} // namespace

Slider::Slider(int steps) : steps(steps) {
    editLayout().width = Sizing::Fill;
    setHeight(Metrics::touchTarget);
    setCatchesPointer(true);
    add(ui::make<ProgressBar>().as(track).margin(Insets::xy(Gap::small, 0)),
        ui::panel({.radius = PanelStyle::round, .lip = 5, .shadow = 10}).as(knob).size(knobSide));
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    track->setProgress(value_);
    invalidateLayout();
}

bool Slider::acceptsDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y);
}

void Slider::onLayout() {
    knob->setX((value_ - 0.5f) * travel());
}

void Slider::followPointer() {
    const float share = std::clamp(toLocal(stage().input().position()).x / travel() + 0.5f, 0.0f, 1.0f);
    // With 4 steps a share of 0.6 becomes round(2.4) / 4 = 0.5. `steps` has to be above 0.
    const float stepped = std::round(share * steps) / steps;
    if (stepped == value_)
        return;
    setValue(stepped);
    onChange(stepped);
}

float Slider::travel() const {
    // The floor of 1 keeps `followPointer` from dividing by zero while the slider is no wider than
    // its knob.
    return std::max(size().x - knobSide, 1.0f);
}

} // namespace zentiq
