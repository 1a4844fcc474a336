/*
 * Edits a line of text held in a label, with a caret hung on the label's right side so that it
 * follows the text. `type` and `backspace` build the new text and pass it to `edit`, which stores
 * it through `setText` and then tells `onChange`. `focus` asks the input for the keyboard, and
 * `setFocused` starts or ends the blinking.
 */
#include "engine/widgets/text_field.h"

#include "engine/base/utf8.h"
#include "engine/scene/stage.h"
#include "engine/widgets/builders.h"

namespace zentiq::engine {
namespace {

constexpr double blinkSeconds = 0.5;
constexpr float caretWidth = 4;
constexpr float placeholderAlpha = 0.55f;

} // namespace

TextField::TextField(const TextStyle& style) {
    setHandler("inputField", [this] { focus(); });
    editLayout().content = style.align;
    add(ui::label("", style).as(placeholder).fillWidth().margin({.left = 3 * caretWidth}).alpha(placeholderAlpha),
        ui::label("", style).as(label).with(ui::panel({.color = style.color})
                                                .as(caret)
                                                .size(caretWidth, style.size * 1.1f)
                                                .floating(Align::Right)
                                                .at(caretWidth, 0)
                                                .hidden()));
}

void TextField::onLayout() {
    // A field that hugs its text takes its width from the label, so it sets the label no limit.
    if (layout().width != Sizing::Hug)
        label->setMaxWidth(size().x - layout().padding.total().x);
}

void TextField::setText(std::string_view text) {
    label->setText(utf8::prefix(text, maxLength));
    placeholder->setActive(text.empty());
}

void TextField::edit(const std::string& text) {
    setText(text);
    // Passes on the label's text, which is already cut to `maxLength`.
    onChange(label->text());
}

void TextField::type(std::string_view typed) {
    std::u32string characters = utf8::decode(typed);
    // Drops control characters, so "a", a line break and "b" become "ab".
    std::erase_if(characters, [](char32_t code) { return code < U' ' || code == 0x7F; });
    edit(text() + utf8::encode(characters));
}

void TextField::backspace() {
    // Counts characters, not bytes, so a letter of several bytes goes whole.
    edit(utf8::prefix(text(), utf8::length(text()) - 1));
}

void TextField::focus() {
    stage().input().setFocus(this);
}

void TextField::setFocused(bool focused) {
    // Ends the old blink first, so that a new focus starts with the caret showing.
    caret->cancelTweens();
    caret->setActive(focused);
    if (focused)
        caret->tween().alpha(1, 0).delay(blinkSeconds).alpha(0, 0).delay(blinkSeconds).loop();
    else
        onEndEdit(text());
}

} // namespace zentiq::engine
