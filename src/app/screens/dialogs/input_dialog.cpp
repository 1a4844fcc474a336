#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "engine/base/utf8.h"
#include "engine/widgets/text_field.h"
#include "platform/parse.h"

namespace zentiq {
namespace {

constexpr double entrySeconds = 0.464;
constexpr float wiggleX = -30;
constexpr double wiggleSeconds = 0.5;

/// Empty when the text is acceptable.
std::string objectionTo(const std::string& text, const InputDialogData& rules) {
    const int length = utf8::length(platform::replaceAll(text, " ", ""));
    if (length < rules.minCharLimit)
        return platform::replaceAll(Texts::inputDlgMinSizeErrorMsg, "xxx", std::to_string(rules.minCharLimit));
    if (length > rules.maxCharLimit)
        return platform::replaceAll(Texts::inputDlgMaxSizeErrorMsg, "xxx", std::to_string(rules.maxCharLimit));
    if (std::ranges::find(rules.invalidVals, text) != rules.invalidVals.end())
        return Texts::inputDlgInvalidErrorMsg;
    return {};
}

class InputDialogSmall : public Screen<InputDialogData> {
public:
    InputDialogSmall() {
        add(ui::dialog({})
                .as(dialog)
                .column(Gap::medium)
                .with(ui::inputField(inputField),
                      ui::label("", style::caption.colored(palette::warning)).as(errorText).fillWidth(),
                      ui::row(Gap::medium)
                          .fillWidth()
                          .with(ui::button(Texts::ButtonsTexts::cancel, ButtonColor::Violet)
                                    .fillWidth()
                                    .onClick("onBtnCancelClick", [this] { OnBtnBack(); }),
                                ui::button(Texts::ButtonsTexts::save, ButtonColor::Green)
                                    .fillWidth()
                                    .onClick("onBtnOkClick", [this] { onBtnOkClick(); }))));
        inputField->onChange = {this, [this](const std::string&) { errorText->setText(""); }};
    }

private:
    void open() override {
        dialog->setTitle(data.title);
        inputField->setPlaceholder(data.placeHolder);
        inputField->setText(data.inputFieldText);
        inputField->focus();

        showAtOnce();
        dialog->setScale(0);
        dialog->tween().scale(dialogScale(), entrySeconds).ease(ease::outBack);
    }

    void onBtnOkClick() {
        playClick();
        const std::string text = inputField->text();
        if (const std::string objection = objectionTo(text, data); !objection.empty())
            return refuse(objection);
        data.onSave(text);
        close();
    }

    void refuse(std::string_view objection) {
        errorText->setText(objection);
        inputField->focus();
        wiggle.cancel();
        dialog->setX(0);
        wiggle = dialog->tween().moveX(wiggleX, wiggleSeconds).ease(ease::punch);
    }

    Dialog* dialog = nullptr;
    TextField* inputField = nullptr;
    Label* errorText = nullptr;
    Task wiggle;
};

const bool registered = registerScreen<InputDialogSmall>(
    {.type = ScreenType::InputDialogSmall, .isSmallScreen = true, .animationOff = true});

} // namespace
} // namespace zentiq
