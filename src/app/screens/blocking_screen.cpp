/*
 * Builds a cover for the whole display with a single button, and works out from stored preferences
 * whether it is needed. The constructor leaves both texts empty, so showBlockScreen has to be
 * called to fill them, and again to update them.
 */
#include "app/screens/blocking_screen.h"

#include "app/app_manager.h"
#include "app/codes.h"
#include "app/outside_links.h"
#include "app/pref_keys.h"
#include "app/texts.h"
#include "app/ui/kit/kit.h"
#include "platform/device.h"

namespace zentiq {

BlockingScreen::BlockingScreen() {
    setName("BlockingScreen");
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
    add(ui::backdrop(),
        ui::dialog({.title = Texts::PolicyContents::noDataTitle})
            .with(ui::image(art::shield), ui::paragraph("").as(msg),
                  ui::label("", style::caption.wrapped()).as(progress).fillWidth(),
                  ui::button(Texts::ButtonsTexts::ok, ButtonColor::Green).fillWidth().onClick("onBtnOk", onBtnOk)));
}

bool BlockingScreen::isDue() {
    // Any of the marks is enough: the request's, the backend's confirmation, and the block's own.
    return isRemovalPending() || prefs().getInt(PrefKeys::BlockingScreen, Status::NO) > 0 ||
           prefs().has(PrefKeys::isDataRemoved);
}

// Only the presence of the mark counts, not its value.
bool BlockingScreen::isRemovalPending() {
    return prefs().has(PrefKeys::RemovalRequested);
}

void BlockingScreen::showBlockScreen() {
    msg->setText(Texts::PolicyContents::noDataText);
    const char* status = "";
    // Three outcomes: a removal under way, a removal asked for but not running, and none pending,
    // where the text stays empty and its label is hidden.
    if (isRemovalPending())
        status = app().isRemovalUnderway() ? Texts::PolicyContents::removalUnderwayText
                                           : Texts::PolicyContents::removalUnconfirmedText;
    progress->setText(status);
    progress->setActive(*status != '\0');
    // Puts the cover above siblings added since the last call.
    bringToFront();
}

void BlockingScreen::onBtnOk() {
    // The store page is opened first, while the app is still running, and only then is quitting
    // requested.
    OutsideLinks::open(OutsideLinks::storePage());
    platform::Device::instance().requestQuit();
}

} // namespace zentiq
