#include "app/screens/blocking_screen.h"

#include "app/constants.h"
#include "app/texts.h"
#include "app/ui/kit/kit.h"
#include "platform/device.h"
#include "platform/links.h"

namespace zentiq {

BlockingScreen::BlockingScreen() {
    setName("BlockingScreen");
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
    add(ui::backdrop(),
        ui::dialog({.title = Texts::PolicyContents::noDataTitle})
            .with(ui::image(art::shield), ui::paragraph("").as(msg),
                  ui::button(Texts::ButtonsTexts::ok, ButtonColor::Green).fillWidth().onClick("onBtnOk", onBtnOk)));
}

void BlockingScreen::showBlockScreen() {
    msg->setText(Texts::PolicyContents::noDataText);
    bringToFront();
}

void BlockingScreen::onBtnOk() {
    platform::Device& device = platform::Device::instance();
    platform::Links::instance().open(device.isIos() ? Constants::appStoreAppUrl() : Constants::playStoreAppUrl());
    device.requestQuit();
}

} // namespace zentiq
