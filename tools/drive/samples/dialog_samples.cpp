/*
 * Registers records for the dialogs and the loader as the program starts, built from the game's
 * texts or from literals here.
 */
#include "app/screens/dialogs/dialog_data.h"
#include "app/texts.h"
#include "drive/samples.h"

namespace zentiq {
namespace {

namespace Policy = Texts::PolicyContents;

// Texts, colours and callbacks go by position, so each list has two entries, with red for the
// first text; both callbacks are empty.
ChoiceDialogSmallTwoBtnsData question() {
    return {.title = Policy::deleteTitle,
            .message = Policy::deleteInfoText,
            .buttonTexts = {Policy::deleteYesBtn, Policy::deleteNoBtn},
            .buttonColors = {ButtonColor::Red, ButtonColor::Green},
            .buttonCallbacks = {{}, {}}};
}

InputDialogData namePrompt() {
    return {.title = "NAME", .placeHolder = "Enter Name", .minCharLimit = 3, .maxCharLimit = 15};
}

const bool added = addSamples({
    {ScreenType::InfoDialog,
     [] {
         // `std::any` keeps the exact type returned, and can only be read back as that type.
         return InfoData{Texts::errorTitle, Texts::noInternetMsg};
     }},
    {ScreenType::InfoDialogSmall,
     [] {
         return InfoData{Policy::hideTitle, Policy::hideSuccessText};
     }},
    {ScreenType::ChoiceDialogSmallTwoBtns, question},
    {ScreenType::InputDialogSmall, namePrompt},
    {ScreenType::Loader, [] { return LoaderData{}; }},
});

} // namespace
} // namespace zentiq
