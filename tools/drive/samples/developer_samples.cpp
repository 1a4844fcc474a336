/*
 * Registers records for the developer screens as the program starts; all are default ones but the
 * input dialog's.
 */
#include "devtools/developer_screens_data.h"
#include "drive/samples.h"

namespace zentiq {
namespace {

DeveloperInputDialogData weightLists() {
    using List = std::vector<int>;
    // Two lists of unequal length, three values and one, each in its own shared pointer, so an
    // edit to one cannot touch the other.
    return {.inputFieldIntValues = {std::make_shared<List>(List{100, 95, 90}), std::make_shared<List>(List{7})}};
}

const bool added = addSamples({
    {ScreenType::DevDialogsTestScreen, [] { return DevDialogsTestScreenData{}; }},
    {ScreenType::DevDBScreen, [] { return DevDBScreenData{}; }},
    {ScreenType::DevGameScreen, [] { return DevGameScreenData{}; }},
    {ScreenType::DeveloperOptionScreen, [] { return DeveloperOptionScreenData{}; }},
    {ScreenType::DeveloperSoundScreen, [] { return DeveloperSoundScreenData{}; }},
    {ScreenType::DeveloperVibrationScreen, [] { return DeveloperVibrationScreenData{}; }},
    {ScreenType::DeveloperInputDialog, weightLists},
});

} // namespace
} // namespace zentiq
