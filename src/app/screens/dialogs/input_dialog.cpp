/*
 * A small dialog around a TextPrompt, which does the checking and hands back a text only when it
 * is acceptable.
 */
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/dialogs/text_prompt.h"
#include "app/screens/screen.h"

namespace zentiq {
namespace {

class InputDialogSmall : public Screen<InputDialogData> {
public:
    InputDialogSmall() {
        add(ui::make<TextPrompt>([this](const std::string& text) { save(text); }, [this] { OnBtnBack(); }).as(prompt));
    }

private:
    void open() override {
        // The screen shows without a transition, matching animationOff in its registration below.
        showAtOnce();
        prompt->ask(data.title, data.placeHolder, data);
    }

    void save(const std::string& text) {
        // The caller receives the text before the dialog closes.
        data.onSave(text);
        close();
    }

    TextPrompt* prompt = nullptr;
};

const bool registered = registerScreen<InputDialogSmall>(
    {.type = ScreenType::InputDialogSmall, .isSmallScreen = true, .animationOff = true});

} // namespace
} // namespace zentiq
