/*
 * Makes a profile into a new guest and derives the picture path from the social network id. A new
 * guest gets a random id, the device's facts and a starting balance; members not set here fall
 * back to their declared defaults.
 */
#include "app/records/user_profile.h"

#include "app/constants.h"
#include "app/globals.h"
#include "app/records/profile_secrets.h"
#include "app/utillites.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/random.h"

namespace zentiq {

namespace {

constexpr size_t scoreDigits = 128;
constexpr int startingDiamonds = 300;
// A date as yyyymmdd: the quote marks only separate digits, so the value is 20010101.
constexpr int defaultDayNumber = 2001'01'01;

} // namespace

std::string BaseProfile::getNewImageUrl() const {
    return platform::pathWithId("/", facebookId.value_or(""), "/picture?type=large").value_or("");
}

void BaseProfile::resetDailyRewards() {
    drCount = 0;
    lastDRAvailedID = defaultDayNumber;
    lastDRAvailedDT = Constants::DefaultDateTime;
}

// Only `exp` survives: it is read into the new value before the assignment replaces the old one.
void UserProfile::populateDefaultValues() {
    *this = {.exp = exp};

    userId = platform::Random::instance().guid();
    emailId = noEmailId;
    firstName = fmt::format("Guest {}", Utillites::GetUnixTimestamp());
    // `locateIfUnknown` asks for the location only while the country has this value.
    country = Constants::UnknownCountry;
    loginType = LoginTypes::Non;
    avatar = "0";

    currentOS = globals().os;
    deviceUID = platform::Device::instance().facts().deviceUniqueIdentifier;
    // `isNewcomer` relies on the two versions being equal until the app is updated.
    appVersion = installVersion = globals().AppVersionNumeric;
    installDt = "2001-01-01";
    // A test group can be assigned only while `abTest` has this value.
    abTest = abTestId = Constants::NoABTest;

    score = maxScore = totScore = std::string(scoreDigits, '0');
    stars = startingDiamonds;
    userLevel = 1;
    resetDailyRewards();

    isAddFree = isIAPUser = hideMe = Status::NO;
    adConsent = Status::YES;
    adRev = "0.0";
}

} // namespace zentiq
