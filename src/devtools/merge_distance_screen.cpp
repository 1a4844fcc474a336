/*
 * Edits the merge distance kept in the preferences. Opening the screen loads the stored number
 * into the text field, and the end of editing or the back button writes it back through the same
 * function.
 */
#include "app/screens/screen.h"
#include "devtools/developer_screens_data.h"
#include "engine/widgets/text_field.h"
#include "platform/parse.h"

#include <cmath>

namespace zentiq {
namespace {

constexpr auto mergeDistanceKey = "MergeDistance";
constexpr float defaultMergeDistance = 0.5f;

void OnMergeDistanceValChange(const std::string& text) {
    // The check is made after narrowing to float, since 1e39 is finite as a double but too large
    // for a float. Text that is no number is ignored and the stored distance stays.
    if (const auto distance = platform::parseDouble(text); distance && std::isfinite(static_cast<float>(*distance)))
        prefs().setFloat(mergeDistanceKey, static_cast<float>(*distance));
}

class DevGameScreen : public Screen<DevGameScreenData> {
public:
    DevGameScreen() {
        add(ui::dialog(closable("GAME"))
                .with(ui::label("Merge distance", style::heading), ui::inputField(mergeDistanceInput)));
        mergeDistanceInput->onEndEdit = {this, OnMergeDistanceValChange};
    }

    // Leaving the screen ends the editing too.
    void OnBtnBack() override {
        // Saves before the base class closes the screen, so text still being edited is not lost.
        // Saving the same text twice does no harm.
        OnMergeDistanceValChange(mergeDistanceInput->text());
        Screen::OnBtnBack();
    }

private:
    void open() override {
        mergeDistanceInput->setText(fmt::format("{}", prefs().getFloat(mergeDistanceKey, defaultMergeDistance)));
    }

    TextField* mergeDistanceInput = nullptr;
};

const bool registered = registerScreen<DevGameScreen>({.type = ScreenType::DevGameScreen, .isSmallScreen = true});

} // namespace
} // namespace zentiq
