/*
 * A small dialog with a title, a message and up to two buttons whose texts, colours and actions
 * come from the caller. The buttons are built hidden, then filled and revealed on opening.
 */
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"

#include <array>

namespace zentiq {
namespace {

class ChoiceDialogSmallTwoBtns : public Screen<ChoiceDialogSmallTwoBtnsData> {
public:
    ChoiceDialogSmallTwoBtns() {
        add(ui::dialog({}).as(dialog).with(
            ui::paragraph("").as(msgText).margin(Insets::xy(0, Gap::small)),
            ui::row(Gap::medium).fillWidth().with(choice(0, "onBtn1Click"), choice(1, "onBtn2Click"))));
    }

private:
    // Stores the new button in its slot of the array, where open finds it again. The click keeps
    // only the index and looks up the action when pressed.
    Build<ExButton> choice(size_t index, std::string name) {
        return ui::button("", ButtonColor::Green)
            .as(buttons[index])
            .fillWidth()
            .hidden()
            .onClick(std::move(name), [this, index] { choose(index); });
    }

    void open() override {
        dialog->setTitle(data.title);
        msgText->setText(data.message);
        const size_t count = data.buttonTexts.size();
        // Both checks come before a button is shown. Three texts, or two texts with one colour,
        // leave the title and message with no buttons; a single complete entry shows the first
        // button alone.
        if (count > buttons.size())
            return log::error("The Choice Dialog does not have enough buttons");
        if (data.buttonColors.size() != count || data.buttonCallbacks.size() != count)
            return log::error("The Length of buttons[], buttonColors[] and buttonCallbacks[] should be the same");
        for (size_t i = 0; i < count; ++i) {
            buttons[i]->setText(data.buttonTexts[i]);
            buttons[i]->setButtonColor(data.buttonColors[i]);
            buttons[i]->setActive(true);
        }
    }

    void choose(size_t index) {
        playClick();
        // The action runs while the dialog is still open, and before close, because it is held in
        // the dialog's own data.
        data.buttonCallbacks[index]();
        close();
    }

    Dialog* dialog = nullptr;
    Label* msgText = nullptr;
    std::array<ExButton*, 2> buttons{};
};

const bool registered =
    registerScreen<ChoiceDialogSmallTwoBtns>({.type = ScreenType::ChoiceDialogSmallTwoBtns, .isSmallScreen = true});

} // namespace
} // namespace zentiq
