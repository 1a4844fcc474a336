/*
 * Defines the deployment-dependent getters, each of which asks the platform settings on every call
 * and keeps no copy.
 */
#include "app/constants.h"

#include "platform/settings.h"

namespace zentiq::Constants {

// #name turns the function's name into the key, so SETTING(termsUrl) defines termsUrl() and reads
// "termsUrl". Renaming a getter therefore means renaming its setting in every deployment too.
#define SETTING(name)                                                                                                  \
    std::string name() {                                                                                               \
        return platform::settings().text(#name);                                                                       \
    }

SETTING(VESKAPIServerURL)
SETTING(VESKContentServer)
SETTING(ipLocationUrl)
SETTING(ipLocationKey)
SETTING(privacyPolicyUrl)
SETTING(termsUrl)
SETTING(playStoreAppUrl)
SETTING(appStoreAppUrl)
SETTING(storeRedirectUrl)
SETTING(url_facebook)
SETTING(url_instagram)
SETTING(url_twitter)
SETTING(app_facebook_ios)
SETTING(app_facebook_android)
SETTING(app_instagram)
SETTING(app_twitter)
SETTING(CountryFlagUrl)
SETTING(appleAppId)
SETTING(TestUserID)
SETTING(appsFlyerDevKey)
SETTING(test_emailId)

#undef SETTING

} // namespace zentiq::Constants
