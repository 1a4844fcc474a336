/*
 * Lays out two share buttons and builds the links they send. setBlock has to run before a tap,
 * since both links and the message are put together from the value and name it stores. The
 * Facebook button goes through a login screen first when nobody is logged in; the other hands its
 * text straight to the share sheet. Either share puts its button to rest and reports itself to
 * both analytics services.
 */
#include "online/sharing/block_share_buttons.h"

#include "app/constants.h"
#include "app/screens/navigation.h"
#include "app/ui/abbreviation.h"
#include "app/ui/kit/celebration.h"
#include "online/analytics/analytics.h"
#include "online/sharing/native_share_older.h"
#include "online/sign_in/fb_screen_data.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/social_login.h"

namespace zentiq {
namespace {

constexpr float rowWidth = 700;
constexpr float hiddenX = 200;
constexpr float shownX = -6;
constexpr double restSeconds = 2;

// Keeps a button from being tapped again for two seconds. The timer is started on the very button
// whose reference it captures.
void rest(Button& button) {
    button.setInteractable(false);
    button.after(restSeconds, [&button] { button.setInteractable(true); });
}

void report(const std::string& channel) {
    analytics().logEvent(StandardEvents::share, channel + " Share", 1);
    attribution().sendEvent("af_share", {{"af_description", channel}});
}

} // namespace

BlockShareButtons::BlockShareButtons() {
    setSize({rowWidth, Metrics::touchTarget});
    add(ui::label("Tell your friends!", style::value.colored(palette::softText)).as(caption),
        ui::iconButton(Sprite::icon("facebook"), ButtonColor::Facebook)
            .as(btnFBShare)
            .anchor(Align::Left)
            .onClick("onBtnFBShareClick", [this] { onBtnFBShareClick(); }),
        ui::iconButton(Sprite::icon("share"), ButtonColor::Blue)
            .as(btnShare)
            .anchor(Align::Right)
            .shown(!platform::Device::instance().isIPad())
            .onClick("onBtnShareClick", [this] { onBtnShareClick(); }));
}

void BlockShareButtons::setBlock(int exp, std::string name) {
    using namespace AbbreviationUtility;
    // Every exponent from infinityExp up becomes the word "infinity"; below that the number is
    // abbreviated. The text ends up as a page name, as in "infinity.html", as well as in the
    // message.
    shareNewBlockValue = exp >= Constants::infinityExp ? "infinity" : AbbreviateNumberForShareText(blockValue(exp));
    puzzleName = std::move(name);
}

void BlockShareButtons::slideIn(double delay, double seconds) {
    // Taps are off while the row waits out of view. They work again when the slide starts, not
    // when it ends.
    setInteractive(false);
    after(delay, [this] { setInteractive(true); });
    fadeIn(*this, delay, seconds);
    for (Node* button : {btnFBShare, btnShare}) {
        button->setX(hiddenX);
        button->tween().delay(delay).moveX(shownX, seconds);
    }
}

void BlockShareButtons::onBtnFBShareClick() {
    playClick();
    if (platform::socialLogin().isLoggedIn())
        return fbShare();
    // The screen's own result is ignored and the login state is asked again, so a screen that was
    // closed without a login shares nothing.
    const auto onFbScreenPop = [this](bool) {
        if (platform::socialLogin().isLoggedIn())
            fbShare();
    };
    pushScreen(ScreenType::FBScreen, FBScreenData{.fbAction = FBAction::Login, .onPop = {this, onFbScreenPop}});
}

void BlockShareButtons::fbShare() {
    rest(*btnFBShare);
    const std::string link = platform::settings().text("urlFb") + shareNewBlockValue + ".html";
    log::info("Uri: {}", link);
    platform::socialLogin().shareLink(link, {this, [](const std::string& result) { log::info("{}", result); }});
    report("Facebook");
}

void BlockShareButtons::onBtnShareClick() {
    playClick();
    rest(*btnShare);
    const std::string text = platform::settings().text("urlNative") + shareNewBlockValue + ".html\nJust created " +
                             shareNewBlockValue + " in " + puzzleName +
                             " Puzzle.\nCan you unlock this Block? Install from above link & let's play NOW!";
    log::info("share text: {}", text);
    NativeShareOlder::textShare(text, "");
    report("Native");
}

} // namespace zentiq
