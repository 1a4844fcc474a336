/*
 * A dialog that asks for a line of text and keeps asking until the text meets the rules or the
 * player cancels. Save runs the text past objectionTo: an objection is shown and the prompt
 * shakes, while an acceptable text goes to onAccept. The prompt does not close itself; that is
 * left to its owner's callbacks.
 */
#include "app/screens/dialogs/text_prompt.h"

#include "app/texts.h"
#include "app/ui/kit/pieces.h"
#include "engine/base/utf8.h"
#include "engine/widgets/text_field.h"
#include "platform/parse.h"

namespace zentiq {
namespace {

constexpr double entrySeconds = 0.464;
constexpr float wiggleX = -30;
constexpr double wiggleSeconds = 0.5;

/// Empty when the text is acceptable.
std::string objectionTo(const std::string& text, const TextPrompt::Rules& rules) {
    // Counts characters rather than bytes, without spaces: "a b" has a length of 2.
    const int length = utf8::length(platform::replaceAll(text, " ", ""));
    // Both limits are themselves allowed. With a minimum of 3, "ab " is refused and "abc" passes.
    if (length < rules.minCharLimit)
        return platform::replaceAll(Texts::inputDlgMinSizeErrorMsg, "xxx", std::to_string(rules.minCharLimit));
    if (length > rules.maxCharLimit)
        return platform::replaceAll(Texts::inputDlgMaxSizeErrorMsg, "xxx", std::to_string(rules.maxCharLimit));
    // Compares the text as typed, so spaces and capitals make a difference here, unlike in the
    // count above.
    if (std::ranges::find(rules.invalidVals, text) != rules.invalidVals.end())
        return Texts::inputDlgInvalidErrorMsg;
    return {};
}

} // namespace

TextPrompt::TextPrompt(std::function<void(const std::string&)> onAccept, std::function<void()> onCancel)
    : Dialog({}), onAccept(std::move(onAccept)) {
    Node& body = Dialog::content();
    body.editLayout().gap = Gap::small;
    body.add(
        ui::inputField(inputField), ui::label("", style::caption.colored(palette::warning)).as(errorText).fillWidth(),
        ui::column().as(extras).fillWidth(),
        ui::row(Gap::medium)
            .fillWidth()
            .with(ui::button(Texts::ButtonsTexts::cancel, ButtonColor::Violet)
                      .fillWidth()
                      .onClick("onBtnCancelClick", std::move(onCancel)),
                  ui::button(Texts::ButtonsTexts::save, ButtonColor::Green).fillWidth().onClick("onBtnOkClick", [this] {
                      onBtnOkClick();
                  })));
    // An objection disappears as soon as the text is edited, since it concerned the earlier text.
    inputField->onChange = {this, [this](const std::string&) { errorText->setText(""); }};
}

void TextPrompt::enter(std::string_view title, std::string_view placeholder, std::string_view text) {
    setTitle(title);
    inputField->setPlaceholder(placeholder);
    inputField->setText(text);
    inputField->focus();
    // Starts from nothing and grows to dialogScale(), the size the dialog is meant to have on this
    // display, slightly overshooting it on the way.
    setScale(0);
    tween().scale(dialogScale(), entrySeconds).ease(ease::outBack);
}

void TextPrompt::onBtnOkClick() {
    playClick();
    const std::string text = inputField->text();
    if (const std::string objection = objectionTo(text, rules); !objection.empty())
        return refuse(objection);
    // The text is passed on unchanged, with the spaces that the length check ignored.
    onAccept(text);
}

void TextPrompt::refuse(std::string_view objection) {
    errorText->setText(objection);
    inputField->focus();
    // Stops a shake still in progress and returns to the middle. Otherwise a quick second refusal
    // would start from a shifted position and could leave the prompt off centre.
    wiggle.cancel();
    setX(0);
    wiggle = tween().moveX(wiggleX, wiggleSeconds).ease(ease::punch);
}

} // namespace zentiq
