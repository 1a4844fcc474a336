#pragma once

#include "app/ui/kit/button_color.h"
#include "app/ui/kit/look.h"
#include "engine/widgets/builders.h"

namespace zentiq {

Color colorOf(ButtonColor color);

/// The game's chunky button: a face that sinks onto its base, with a picture, a label or both.
class ExButton : public Button {
public:
    ExButton(std::string_view text, ButtonColor color, Sprite icon = {});

    /// The row on the face. Further children, such as a price, follow the label.
    Node& content() { return *face; }
    Label& label() { return *text_; }
    Image& icon() { return *icon_; }
    void setText(std::string_view text);
    void setIcon(Sprite icon);
    void setButtonColor(ButtonColor color);
    ButtonColor buttonColor() const { return color_; }
    void setRadius(float radius);

protected:
    void showPressed(bool pressed) override;
    void onLayout() override;
    /// Colours the face, its lip and the label's outline, leaving the chosen colour as it is.
    void paint(Color fill);

private:
    Panel* base = nullptr;
    Panel* face = nullptr;
    Image* icon_ = nullptr;
    Label* text_ = nullptr;
    ButtonColor color_ = ButtonColor::Green;
};

/// One that also shows when it is switched off.
class ExButton2 : public ExButton {
public:
    using ExButton::ExButton;
    void setInteractable(bool interactable) override;
};

/// The `.onClick(name, handler)` of these does not play the click sound: handlers do, with `playClick`.
namespace engine::ui {

/// Hugs its text unless it is given a width.
Build<ExButton> button(std::string_view text, ButtonColor color, Sprite icon = {});
/// A round button with a symbol or a picture on it.
Build<ExButton> iconButton(Sprite icon, ButtonColor color = ButtonColor::Violet, float side = Metrics::touchTarget);
/// Plain words, for the way out that should not draw the eye.
Build<Button> textButton(std::string_view text);

} // namespace engine::ui

void playClick();

} // namespace zentiq
