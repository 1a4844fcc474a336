#include "online/sign_in/sign_in_flow.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "app/utillites.h"
#include "engine/base/faults.h"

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
    const bool done = guarded(action);
    if (!done)
        report(Constants::Failure);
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
    return database().GetUserProfile().value_or(profile());
}

void adopt(const UserProfile& cloudProfile) {
    if (cloudProfile.userId == profile().userId)
        return;
    database().SyncUserDetailAsPerCloudProfile(cloudProfile);
    if (cloudProfile.userId != profile().userId)
        throw std::runtime_error("The account's profile could not be stored");
    forgetCachedProgress();
}

void forgetCachedProgress() {
    globals().userBlocksCollected.reset();
    globals().intermediateBlocks.clear();
}

} // namespace zentiq::SignInFlow
