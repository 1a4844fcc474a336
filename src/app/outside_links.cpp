/*
 * Builds the store and support-mail addresses for the device at hand and passes an address to the
 * platform to open, either at once or after a short delay run by an owner.
 */
#include "app/outside_links.h"

#include "app/constants.h"
#include "app/globals.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/parse.h"
#include "platform/settings.h"

namespace zentiq::OutsideLinks {
namespace {

constexpr int androidCode = 100;
constexpr int iosCode = 200;

} // namespace

std::string storePage() {
    return platform::Device::instance().isIos() ? Constants::appStoreAppUrl() : Constants::playStoreAppUrl();
}

std::string supportMail(std::string_view subject, std::string_view body) {
    // Subject "Help", version 12 and player "abc" on Android give "Help v12, (Ref: abc), 100". The
    // whole line is escaped afterwards, so a space or "&" in it can't break the address.
    const auto fullSubject = fmt::format("{} v{}, (Ref: {}), {}", subject, globals().AppVersion, profile().userId,
                                         platform::Device::instance().isIos() ? iosCode : androidCode);
    return fmt::format("mailto:{}?subject={}&body={}", platform::settings().text("supportEmail"),
                       platform::urlEncode(fullSubject), platform::urlEncode(body));
}

void open(std::string_view url) {
    platform::Links::instance().open(url);
}

void openAfterClick(const Owner& owner, std::string url) {
    // The lambda owns the text, because the caller's string may be gone when the delay ends.
    owner.after(clickDelay, [url = std::move(url)] { open(url); });
}

} // namespace zentiq::OutsideLinks
