/*
 * Edits several lists of integers at once, with one text field for each list. Opening the dialog
 * creates the fields in the order of the lists, so a field and its list share an index. Saving
 * parses each field and writes the result into the caller's shared lists. The caller's callback
 * runs only if every field kept its count of numbers; otherwise an error dialog names a field.
 * Cancelling writes nothing.
 */
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "devtools/developer_screens_data.h"
#include "devtools/prompts.h"
#include "engine/widgets/text_field.h"

#include <fmt/ranges.h>

namespace zentiq {
namespace {

class DeveloperInputDialog : public Screen<DeveloperInputDialogData> {
public:
    DeveloperInputDialog() {
        add(ui::dialog(closable("VALUES"))
                .with(ui::column(Gap::small).as(fields).fillWidth(),
                      ui::row(Gap::medium)
                          .fillWidth()
                          .with(ui::button(Texts::ButtonsTexts::cancel, ButtonColor::Violet)
                                    .fillWidth()
                                    .onClick("onBtnCancelClick", [this] { OnBtnBack(); }),
                                ui::button(Texts::ButtonsTexts::save, ButtonColor::Green)
                                    .fillWidth()
                                    .onClick("onBtnOkClick", [this] { onBtnOkClick(); }))));
    }

private:
    void open() override {
        for (const auto& values : data.inputFieldIntValues) {
            log::info("values [i].Count: {}, count{}", values->size(), inputFieldList.size());
            // The new entry starts as a null pointer that inputField fills in through the
            // reference. It is used before the next entry is added, which could move the vector's
            // storage and leave the reference dangling.
            fields->add(ui::inputField(inputFieldList.emplace_back()));
            // The numbers are joined by commas, the form that getNumberList reads back: 1, 2 and 3
            // become "1,2,3".
            inputFieldList.back()->setText(fmt::format("{}", fmt::join(*values, ",")));
            log::info("s: {}", inputFieldList.back()->text());
        }
    }

    void onBtnOkClick() {
        playClick();
        // The index in the message counts from 0. Fields that passed have already been written by
        // then, although onSave is not called.
        if (const auto errorIndex = writeBack())
            pushScreen(ScreenType::InfoDialog,
                       InfoData{.title = "ERROR",
                                .infoText = fmt::format("Error in input values index: {}", *errorIndex),
                                .textAlignment = Align::Bottom});
        else
            data.onSave(data.inputFieldIntValues);
        // Runs in both cases, so after an error the dialog closes too and the user has to open it
        // again.
        close();
    }

    /// Takes each field that still has its count of numbers, and gives the last that has not.
    std::optional<size_t> writeBack() {
        std::optional<size_t> errorIndex;
        for (size_t index = 0; index < inputFieldList.size(); ++index) {
            std::vector<int>& values = *data.inputFieldIntValues[index];
            // Entries that are no number are skipped and so lower the count. For a list of three,
            // "4,,6" yields two numbers and is refused, while "4,5,6" is taken.
            if (const auto typed = getNumberList(inputFieldList[index]->text()); typed.size() == values.size()) {
                values = typed;
            } else {
                log::error("Count is not equal");
                // The loop goes on after a refusal, so later fields are still written and a later
                // refusal replaces this index.
                errorIndex = index;
            }
        }
        return errorIndex;
    }

    Node* fields = nullptr;
    std::vector<TextField*> inputFieldList;
};

const bool registered =
    registerScreen<DeveloperInputDialog>({.type = ScreenType::DeveloperInputDialog, .isSmallScreen = true});

} // namespace
} // namespace zentiq
