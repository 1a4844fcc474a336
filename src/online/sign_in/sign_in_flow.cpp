#include "online/sign_in/sign_in_flow.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "app/utillites.h"
#include "engine/base/faults.h"
#include "platform/social_login.h"

#include <utility>

namespace zentiq::SignInFlow {

bool begin(StatusCallBackDelegate callback) {
    app().statusCallBack = std::move(callback);
    if (Utillites::isInternetAvailable())
        return true;
    report(Constants::Failure);
    return false;
}

bool step(const std::function<void()>& action) {
    // What the step stores lands whole or not at all, and when it fails the player is the one they were before it.
    const auto before = globals().userProfile;
    bool done = false;
    guarded([&] { done = app().tryStore(action); });
    if (!done) {
        globals().userProfile = before;
        report(Constants::Failure);
    }
    return done;
}

void report(int status) {
    std::exchange(app().statusCallBack, {})(status);
    app().onSignInFlowEnded.emit();
}

void restart() {
    app().appStartUp({&app(), report});
}

UserProfile storedProfile() {
    const auto stored = database().GetUserProfile();
    // A save that failed since has left the row behind what is being played.
    return stored && stored->userId != profile().userId ? *stored : profile();
}

void adopt(const UserProfile& cloudProfile) {
    if (cloudProfile.userId == profile().userId)
        return;
    database().SyncUserDetailAsPerCloudProfile(cloudProfile);
    forgetCachedProgress();
}

void settleInterrupted() {
    auto& social = platform::SocialLogin::instance();
    if (!social.isLoggedIn() || !globals().userProfile || profile().loginType == LoginTypes::Facebook)
        return;
    log::warning("The social login outlived a sign-in or sign-out that did not land: signed out");
    social.logOut();
}

void forgetCachedProgress() {
    globals().userBlocksCollected.reset();
    globals().intermediateBlocks.clear();
}

} // namespace zentiq::SignInFlow
