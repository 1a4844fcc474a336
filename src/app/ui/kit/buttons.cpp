/*
 * Builds the raised buttons from two stacked panels: a dark base and a face that sits `depth`
 * higher and slides down when pressed. The constructor creates the parts first and then runs the
 * public setters, so later changes take the same path. Every recolouring goes through `paint`,
 * which derives the base and the label's outline from one fill. `onLayout` refits the label when
 * the button has a width of its own.
 */
#include "app/ui/kit/buttons.h"

#include "app/ui/sound_controller.h"

namespace zentiq {
namespace {

constexpr float depth = 12;
constexpr float pressedDepth = 3;
constexpr float cornerRadius = 38;
constexpr float iconSide = 76;
constexpr float iconShare = 0.6f;
constexpr float sidePadding = 44;
constexpr float narrowestPadding = 20;
constexpr float disabledAlpha = 0.5f;

} // namespace

Color colorOf(ButtonColor color) {
    switch (color) {
    case ButtonColor::Green: return palette::green;
    case ButtonColor::Red: return palette::red;
    case ButtonColor::Facebook: return palette::facebook;
    case ButtonColor::Amber: return palette::amber;
    case ButtonColor::Violet: return palette::violet;
    case ButtonColor::Blue: return palette::blue;
    case ButtonColor::Muted: return palette::muted;
    }
    // Reached only by a value outside the enum, since the switch handles all of its names.
    return black;
}

// The `as` calls fill `base`, `face`, `icon_` and `text_`, which the setters below dereference, so
// the parts have to be added first.
ExButton::ExButton(std::string_view text, ButtonColor color, Sprite icon) {
    setHeight(Metrics::buttonHeight);
    add(ui::panel({.radius = cornerRadius, .shadow = 14}).as(base).floating().fill().margin({.top = depth}),
        ui::panel({.radius = cornerRadius, .sheen = 0.2f, .border = 3, .borderColor = white.withAlpha(0.22f)})
            .as(face)
            .fillHeight()
            .margin({.bottom = depth})
            .row(Gap::small)
            .padding(sidePadding, 0)
            .with(ui::image().as(icon_).size(iconSide), ui::label("", style::button).as(text_)));
    setText(text);
    setIcon(icon);
    setButtonColor(color);
}

void ExButton::onLayout() {
    if (layout().width == Sizing::Hug)
        return;
    // With a width of its own, the face takes all of it and the label shrinks into what the rest leave.
    float room = size().x - 2 * narrowestPadding;
    // Inactive and floating children take no room in the row; each of the others costs its width
    // and one gap.
    for (const auto& child : face->children())
        if (child.get() != text_ && child->active() && !child->layout().floating)
            room -= child->size().x + Gap::small;
    // The floor of 1 matters when the rest already fill the face: a round button 108 wide with an
    // icon of 72 gives 108 - 40 - 88 = -20.
    text_->setMaxWidth(std::max(room, 1.0f));
    face->editLayout().width = Sizing::Fill;
    face->editLayout().padding = {};
}

void ExButton::setText(std::string_view text) {
    text_->setText(text);
    // An empty label is switched off, so that it takes neither width nor a gap and an icon alone
    // stays centred.
    text_->setActive(!text.empty());
}

void ExButton::setIcon(Sprite icon) {
    icon_->setSprite(icon);
    icon_->setActive(static_cast<bool>(icon));
}

void ExButton::setButtonColor(ButtonColor color) {
    color_ = color;
    paint(colorOf(color));
}

// Does not touch `color_`, which lets `ExButton2` turn grey and later find its own colour again.
void ExButton::paint(Color fill) {
    face->setColor(fill);
    base->setColor(fill.darker(0.38f));
    // The dark outline is what keeps white letters readable on the lighter faces.
    text_->setStyle(text_->style().outlined(style::button.outline, fill.darker(0.52f)));
}

void ExButton::setRadius(float radius) {
    for (Panel* panel : {base, face}) {
        PanelStyle rounded = panel->style();
        // `setStyle` replaces the whole style, so the colour that `paint` gave the panel is
        // carried over.
        rounded.color = panel->color();
        rounded.radius = radius;
        panel->setStyle(rounded);
    }
}

void ExButton::showPressed(bool pressed) {
    // Pressed, the face moves by 3 - 12 = -9, which leaves 3 units of the base showing.
    face->setY(pressed ? pressedDepth - depth : 0);
}

void ExButton2::setInteractable(bool interactable) {
    // A face that keeps its colour still reads as a button that works. Painting restyles the label, so it comes first.
    paint(colorOf(interactable ? buttonColor() : ButtonColor::Muted));
    label().setColorAlpha(interactable ? 1 : disabledAlpha);
    icon().setColorAlpha(interactable ? 1 : disabledAlpha);
    ExButton::setInteractable(interactable);
}

Build<ExButton> ui::button(std::string_view text, ButtonColor color, Sprite icon) {
    return make<ExButton>(text, color, icon);
}

Build<ExButton> ui::iconButton(Sprite icon, ButtonColor color, float side) {
    // The face is `depth` shorter than the button, so the width is cut by as much to make it a
    // circle: a side of 120 gives a face of 108 by 108.
    auto round = button("", color, icon).size(side - depth, side);
    round->setRadius(PanelStyle::round);
    round->icon().setSize(Vec2{side, side} * iconShare);
    return round;
}

Build<Button> ui::textButton(std::string_view text) {
    return tappable()
        .height(Metrics::touchTarget)
        .padding(Gap::large, 0)
        .with(label(text, style::value.colored(palette::softText)));
}

void playClick() {
    sounds().playClickEffects();
}

} // namespace zentiq
