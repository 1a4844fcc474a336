/*
 * Puts new players into a random group of a running A/B test and turns a player's group into
 * global settings such as the board size. `checkAndSetupABTest` first tries to assign a group if
 * the profile has none, then applies the rules of whatever group it finds, so players from earlier
 * tests keep theirs. Assigning saves the profile, but applying changes only globals and has to be
 * repeated after each start.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/utillites.h"
#include "platform/random.h"

namespace zentiq {

namespace {

constexpr double newPlayerMinutes = 120;
constexpr int firstExperiencedExp = 10;
constexpr int groupCount = 6;

struct BoardVariant {
    const char* test;
    char group;
    int cols;
    int rows;
};

constexpr BoardVariant boardVariants[] = {
    {ABTests::BoardSize, 'A', 5, 7}, {ABTests::BoardSize, 'B', 5, 5},    {"ABTest_v242", 'B', 6, 9},
    {"ABTest_v243", 'B', 6, 9},      {"ABTest_android_v251", 'B', 5, 7}, {"ABTest_ios_v251", 'B', 5, 7},
};

std::string groupId(std::string_view test, char group) {
    // "ABTest_v241" and 'B' give "ABTest_v241_B", the form kept in `abTestId`.
    return fmt::format("{}_{}", test, group);
}

bool isIn(std::string_view test, char group) {
    return profile().abTest == test && profile().abTestId == groupId(test, group);
}

bool isRecruiting(std::string_view test) {
    // The other tests still apply to players already in them, but take in nobody new.
    return test == "ABTest_android_v251" || test == "ABTest_ios_v251";
}

/// Only a newcomer can be given other rules without noticing a change.
bool isNewcomer(const UserProfile& player) {
    // All three must hold: an install less than 120 minutes old, an exponent of 9 at most, and no
    // update since the install.
    return Utillites::installTime() > now().addMinutes(-newPlayerMinutes) && player.exp < firstExperiencedExp &&
           player.installVersion == player.appVersion;
}

void assignGroupIfEligible() {
    // On "ios" with version 251 this gives "ABTest_ios_v251", so a build can only join the test
    // named after its own platform and version.
    const std::string test = fmt::format("ABTest_{}_v{}", profile().currentOS, globals().AppVersionNumeric);
    if (app().getABTest().isActive <= 0 || !isRecruiting(test) || !isNewcomer(profile()))
        return;
    profile().abTest = test;
    // A draw of 1 gives 'B'. A group without a rule in `applyABTest` simply plays with the
    // settings as they are.
    profile().abTestId = groupId(test, static_cast<char>('A' + platform::Random::instance().range(0, groupCount)));
    app().updateUserProfile(profile(), true);
}

} // namespace

void AppManager::checkAndSetupABTest() {
    try {
        if (profile().abTest == Constants::NoABTest)
            assignGroupIfEligible();
        applyABTest();
    } catch (const std::exception& error) {
        log::error("{}", error.what());
    }
}

void AppManager::applyABTest() {
    for (const auto& variant : boardVariants) {
        if (isIn(variant.test, variant.group)) {
            globals().boardSize_Cols = variant.cols;
            globals().boardSize_Rows = variant.rows;
        }
    }
    if (isIn("ABTest_v241", 'B'))
        globals().powerupCostMulti = 1.5f;
    if (isIn("ABTest_ios_v253", 'B'))
        globals().is2XPUActive = true;
}

ABTest AppManager::getABTest() {
    // Without a configuration row the status is 0, which `assignGroupIfEligible` takes as no test
    // running.
    const auto row = GetFeaturesConfig(FeaturesTypes::ABTest).value_or(FeaturesConfig());
    return {.isActive = row.status, .ABTestName = row.tag1, .Country = row.tag2};
}

} // namespace zentiq
