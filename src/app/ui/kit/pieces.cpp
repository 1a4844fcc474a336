/*
 * Builds the kit's small widgets out of panels, labels and images. The classes add their children
 * in the constructor and keep plain pointers to them, which later calls use without a check. A
 * progress bar only stores its share and leaves the width to the next layout, while a switch sets
 * its colour and knob position directly or by tween. The `ui` functions return builders, so a
 * caller can go on configuring the piece before adding it.
 */
#include "app/ui/kit/pieces.h"

#include "app/ui/art.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"

namespace zentiq {
namespace {

constexpr Vec2 counterSize{270, 80};
constexpr float counterIconSide = 96;
constexpr float barHeight = 40;
constexpr float barInset = 5;
constexpr Vec2 switchSize{140, 76};
constexpr float knobSide = 62;
// Measured from the middle: (140 - 62) / 2 = 39 would touch the end of the pill, so 31 leaves a
// rim of 8 there.
constexpr float knobTravel = 31;
constexpr double switchSeconds = 0.15;
constexpr float badgeSide = 56;

constexpr PanelStyle pillStyle{
    .color = palette::well, .radius = PanelStyle::round, .border = 3, .borderColor = palette::rim};

} // namespace

Counter::Counter(Sprite picture) : Panel(pillStyle) {
    setSize(counterSize);
    // The picture floats and takes no room in the layout, so the label's left margin has to keep
    // the figure clear of it.
    add(ui::label("", style::value).as(label_).fill().margin({counterIconSide - Gap::tiny, 0, Gap::medium, 0}),
        ui::image(picture).as(icon_).size(counterIconSide).floating(Align::Left).at(-Gap::tiny, 0));
}

ProgressBar::ProgressBar(Color fill) : Panel(pillStyle) {
    setHeight(barHeight);
    editLayout().width = Sizing::Fill;
    editLayout().padding = Insets::all(barInset);
    add(ui::panel({.color = fill, .radius = PanelStyle::round, .sheen = 0.3f})
            .as(bar)
            .width(0)
            .fillHeight()
            .anchor(Align::Left));
}

void ProgressBar::setProgress(float share) {
    progress = std::clamp(share, 0.0f, 1.0f);
    // The width depends on the bar's own size, which may not be known yet, so `onLayout` works it
    // out.
    invalidateLayout();
}

void ProgressBar::onLayout() {
    // The least progress is a whole dot, not a sliver.
    const Vec2 room = size() - layout().padding.total();
    // In a bar 400 wide the room is 390 by 30, so a share of 0.5 gives 30 + 0.5 * 360 = 210, and a
    // share of 1 gives 390.
    bar->setWidth(progress > 0 ? mix(room.y, room.x, progress) : 0);
}

Switch::Switch() : Panel(pillStyle) {
    setSize(switchSize);
    add(ui::panel({.radius = PanelStyle::round, .shadow = 8}).as(knob).size(knobSide));
    // `on` is false already, but the knob still has to be moved from the middle to its off
    // position.
    setOn(false, false);
}

void Switch::setOn(bool isOn, bool animated) {
    on = isOn;
    const Color track = on ? palette::green : palette::well;
    const float knobX = on ? knobTravel : -knobTravel;
    // A tween still running from an earlier change would go on overwriting the colour and position
    // set below.
    cancelTweens();
    knob->cancelTweens();
    if (animated) {
        tween().color(track, switchSeconds);
        knob->tween().moveX(knobX, switchSeconds).ease(ease::outQuad);
    } else {
        setColor(track);
        knob->setX(knobX);
    }
}

Build<Panel> ui::card() {
    return panel({.color = palette::card, .radius = Metrics::cardRadius, .sheen = 0.05f, .lip = 8})
        .fillWidth()
        .padding({Gap::medium, Gap::small, Gap::medium, Gap::small + Gap::tiny});
}

Build<Panel> ui::well() {
    return panel({.color = palette::well, .radius = Metrics::cardRadius}).fillWidth().padding(Gap::medium);
}

Build<Label> ui::paragraph(std::string_view text, Align align) {
    return label(text, style::body.aligned(align)).fillWidth();
}

Build<Image> ui::symbol(std::string_view name, float side) {
    return image(Sprite::icon(name)).size(side);
}

Build<Node> ui::diamonds(Build<Label> figure) {
    // Read before `figure` is moved into the row. A text size of 48 gives a gap of 8 and a diamond
    // of 60.
    const float em = figure->style().size;
    return row(em / 6).with(image(art::diamond).size(em * 1.25f), std::move(figure));
}

Build<Counter> ui::counter(Sprite picture) {
    return make<Counter>(picture);
}

// The empty stack sets the least width: with the padding on both sides it comes to `badgeSide`, so
// a short text gets a badge as wide as it is high.
Build<Panel> ui::badge(std::string_view text) {
    return panel({.color = Color::hex(0xE5304C), .radius = PanelStyle::round, .sheen = 0.15f, .border = 4})
        .height(badgeSide)
        .padding(Gap::small, 0)
        .floating(Align::TopRight)
        .at(Gap::tiny, Gap::tiny)
        .with(stack().width(badgeSide - 2 * Gap::small), label(text, style::value.sized(style::caption.size)));
}

Build<Image> ui::glow(float side, Color color) {
    return image(art::glow).size(side).floating().color(color.withAlpha(0.55f)).additive();
}

Build<Image> ui::rays(float side, Color color) {
    return image(art::rays).size(side).floating().color(color.withAlpha(0.5f)).additive();
}

Build<ScrollView> ui::scrollColumn(float gap) {
    return make<ScrollView>(ScrollView::Direction::Vertical, gap).fill();
}

// `field` is set to the text field inside the returned panel. The caller does not own it, and must
// not use it once the panel is gone.
Build<Panel> ui::inputField(TextField*& field) {
    return panel({.color = palette::well, .radius = Metrics::cardRadius, .border = 4, .borderColor = palette::violet})
        .fillWidth()
        .height(Metrics::buttonHeight)
        .with(make<TextField>(style::heading.aligned(Align::Left)).as(field).fill().padding(Gap::medium, 0));
}

} // namespace zentiq
