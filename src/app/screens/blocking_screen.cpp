#include "app/screens/blocking_screen.h"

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
                  ui::button(Texts::ButtonsTexts::ok, ButtonColor::Green).fillWidth().onClick("onBtnOk", onBtnOk)));
}

bool BlockingScreen::isDue() {
    // The backend's confirmation marks it before the block is raised; either mark is enough.
    return prefs().getInt(PrefKeys::BlockingScreen, Status::NO) > 0 || prefs().has(PrefKeys::isDataRemoved);
}

void BlockingScreen::showBlockScreen() {
    msg->setText(Texts::PolicyContents::noDataText);
    bringToFront();
}

void BlockingScreen::onBtnOk() {
    OutsideLinks::open(OutsideLinks::storePage());
    platform::Device::instance().requestQuit();
}

} // namespace zentiq
