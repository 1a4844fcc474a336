/*
 * Opens a social page by its in-app address and, after a wait, by its web address if the game was
 * not paused meanwhile. The work is a routine started on the caller's owner.
 */
#include "app/ui/settings/social_pages.h"

#include "app/constants.h"
#include "app/outside_links.h"
#include "engine/time/routine.h"
#include "platform/device.h"
#include "platform/lifecycle.h"

namespace zentiq {
namespace {

constexpr double appPatience = 1;

struct Addresses {
    std::string inApp;
    std::string onWeb;
};

Addresses addressesOf(SocialApp app) {
    if (app == SocialApp::Instagram)
        return {Constants::app_instagram(), Constants::url_instagram()};
    if (app == SocialApp::Twitter)
        return {Constants::app_twitter(), Constants::url_twitter()};
    // Facebook is what remains after the two tests, and only its in-app address depends on the
    // platform.
    const bool ios = platform::Device::instance().isIos();
    return {ios ? Constants::app_facebook_ios() : Constants::app_facebook_android(), Constants::url_facebook()};
}

Routine visit(SocialApp app) {
    const Addresses page = addressesOf(app);
    const Owner watch;
    bool leftGame = false;
    // Connected before the first wait, so a pause during the click delay counts too. leftGame
    // lives in the routine's frame, so the reference holds across each co_await.
    platform::Lifecycle::instance().onPause.connect({&watch, [&leftGame] { leftGame = true; }});

    co_await seconds(OutsideLinks::clickDelay);
    OutsideLinks::open(page.inApp);
    co_await seconds(appPatience);
    if (!leftGame)
        OutsideLinks::open(page.onWeb);
}

} // namespace

void openSocialPage(const Owner& owner, SocialApp app) {
    owner.start(visit(app));
}

} // namespace zentiq
