/*
 * Lets a developer feel each haptic type and choose the one kept in the UI globals. The
 * drop-down's index is cast straight to a `HapticType`, and the label looks its name up by the
 * same number, so names, options and enum must share one order. Test plays the choice without
 * storing it, while Select stores it and refreshes the label.
 */
#include "app/screens/screen.h"
#include "app/ui/kit/drop_down.h"
#include "app/ui_globals.h"
#include "devtools/developer_screens_data.h"

namespace zentiq {
namespace {

using platform::HapticType;

// In the order of `HapticType`.
constexpr std::array hapticNames{"Selection",   "Success",      "Warning",     "Failure",
                                 "LightImpact", "MediumImpact", "HeavyImpact", "None"};

class DeveloperVibrationScreen : public Screen<DeveloperVibrationScreenData> {
public:
    DeveloperVibrationScreen() {
        add(ui::page(closable("VIBRATION"))
                .with(
                    ui::card()
                        .row(Gap::small)
                        .height(Metrics::buttonHeight)
                        .with(ui::symbol("vibration"), ui::label("In use", style::value), ui::spacer(),
                              ui::label("", style::value.colored(palette::gold)).as(vibTypeText)),
                    ui::make<DropDown>().as(vibTypeDropdown),
                    ui::row(Gap::medium)
                        .fillWidth()
                        .with(ui::button("Test", ButtonColor::Blue)
                                  .fillWidth()
                                  .onClick("onBtnTestClick", [this] { onBtnTestClick(); }),
                              ui::button("Select", ButtonColor::Green).fillWidth().onClick("onBtnSelectClick", [this] {
                                  onBtnSelectClick();
                              }))));
    }

private:
    void open() override {
        // The options are the names in array order, which is what lets `chosen` treat an index as
        // a type.
        vibTypeDropdown->setOptions({hapticNames.begin(), hapticNames.end()});
        showTypeInUse();
    }

    void onBtnTestClick() {
        log::info("Selected Item = {}", vibTypeDropdown->selected());
        platform::Haptics::instance().play(chosen());
    }

    void onBtnSelectClick() {
        uiGlobals().hapticType = chosen();
        showTypeInUse();
    }

    HapticType chosen() const { return static_cast<HapticType>(vibTypeDropdown->selected()); }
    // With 8 names, `at` accepts 0 to 7 and throws for a larger value, so a type added to the enum
    // needs a name here too.
    void showTypeInUse() { vibTypeText->setText(hapticNames.at(static_cast<size_t>(uiGlobals().hapticType))); }

    // Both pointers are filled by `as` while the constructor builds the page, and the methods
    // below the constructor use them unchecked.
    Label* vibTypeText = nullptr;
    DropDown* vibTypeDropdown = nullptr;
};

// Initialising this constant is what registers the screen; nothing else here refers to it.
const bool registered = registerScreen<DeveloperVibrationScreen>({.type = ScreenType::DeveloperVibrationScreen});

} // namespace
} // namespace zentiq
