/*
 * Sends one backend call and brings its reply home. The short constructor looks up the module and
 * the name and hands over to the long one, which checks the connection and the removal gate,
 * builds the form and sends it with a copy of the request as reply handler. That handler checks
 * the gate again, reads the envelope, applies the data inside a store and only then reports.
 */
#include "online/backend/vesk_http_request.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/screens/blocking_screen.h"
#include "app/utillites.h"
#include "engine/base/faults.h"
#include "online/backend/reply_reading.h"
#include "online/backend/request_forms.h"

namespace zentiq {

namespace {

struct Api {
    int code;
    std::string_view module;
    std::string_view name;
};

// A code without an entry can still be used through the long constructor, which is given the
// module and the name directly.
constexpr Api apis[] = {
    {Constants::GetUserProfile, "userProfileMgr", "GetUserProfile"},
    {Constants::GetFrndsProfile, "userProfileMgr", "GetFrndsProfile"},
    {Constants::GetSqlsDef, "miscMgr", "GetSqlsDef"},
    {Constants::ManageUserDailyReward, "userProfileMgr", "ManageUserDailyReward"},
    {Constants::GetGifts, "giftMgr", "GetGifts"},
    {Constants::GetDesignedLevelPack, "levelDesignMgr", "GetDesignedLevelPack"},
    {Constants::GetLeaderBoard, "leaderBoardMgr", "GetLeaderBoard"},
    {Constants::GetOwnLeaderBoard, "leaderBoardMgr", "GetOwnLeaderBoard"},
    {Constants::SaveUserProfile, "userProfileMgr", "SaveUserProfile"},
    {Constants::GetUserProfileByFBId, "userProfileMgr", "GetUserProfileByFBId"},
    {Constants::GetConfigs, "configMgr", "GetConfigs"},
    {Constants::updateUserDeviceInfo, "analyticsMgr", "updateUserDeviceInfo"},
    {Constants::RemoveMyData, "userProfileMgr", "RemoveMyData"},
    {Constants::GetUserProfileByAppleId, "userProfileMgr", "GetUserProfileByAppleId"},
    {Constants::GetSysGift, "miscMgr", "GetSysGift"},
    {Constants::AvailSysGift, "miscMgr", "AvailSysGift"},
    {Constants::saveUserSession, "analyticsMgr", "saveUserSession"},
    {Constants::SaveConnectedMatrix, "ConnectedMatrixMgr", "SaveConnectedMatrix"},
};

// An unknown code throws out of the short constructor, so such a call is neither sent nor
// reported.
const Api& apiOf(int code) {
    for (const auto& api : apis)
        if (api.code == code)
            return api;
    throw std::invalid_argument(fmt::format("The backend has no call {}", code));
}

/// Once the removal has been asked for, the removal alone may reach the backend or take its reply: anything else
/// would put the player back, there or here.
bool mayCall(int code) {
    // While no block is due, everything passes. Once it is due, GetConfigs for example is refused,
    // and RemoveMyData passes only as long as the removal is pending.
    return !BlockingScreen::isDue() || (code == Constants::RemoveMyData && BlockingScreen::isRemovalPending());
}

} // namespace

VESKHttpRequest::VESKHttpRequest(CallBackDelegate callBackMethod, int callBackType, std::string_view data)
    : VESKHttpRequest(std::move(callBackMethod), callBackType, apiOf(callBackType).module, apiOf(callBackType).name,
                      data) {}

VESKHttpRequest::VESKHttpRequest(CallBackDelegate callBackMethod, int callBackType, std::string_view APIName,
                                 std::string_view APISubType, std::string_view data)
    : callBackMethod(std::move(callBackMethod)), callBackType(callBackType) {
    // Checked before the form is built, so a refused call loads no picture and copies no tokens.
    if (!Utillites::isInternetAvailable() || !mayCall(callBackType)) {
        report(Constants::Failure);
        return;
    }
    // Both kinds end up in one optional, which is empty only when the picture could not be loaded.
    auto form = APIName == UploadFile ? uploadForm(APISubType, data) : callForm(APIName, APISubType, data);
    if (!form) {
        log::error("Texture is Nullable File Path incorrect");
        report(Constants::Failure);
        return;
    }
    // Has to happen before the request is copied into the reply handler and before the form is
    // moved away. Otherwise the copy would have no list to clean a logged reply with.
    secrets = secretsOf(*form);
    // The reply counts even when whoever asked has gone, so the request owns itself.
    auto onDone = platform::HttpCallback::unowned([self = *this](const auto& response) { self.OnSuccess(response); });
    platform::Http::instance().send(std::move(*form), std::move(onDone));
}

// Despite the name, this also handles exchanges that brought no reply.
void VESKHttpRequest::OnSuccess(const platform::HttpResponse& response) const {
    // It was sent before the removal was asked for.
    if (!mayCall(callBackType))
        return report(Constants::Failure);
    if (!response.replied()) {
        // Only an outright error is logged; other ways of getting no reply just report Failure.
        if (response.outcome == platform::HttpResponse::Outcome::Error)
            log::error("Request Finished with Error! {}", response.error.empty() ? "No Exception" : response.error);
        return report(Constants::Failure);
    }
    try {
        const auto reply = readEnvelope(response.body);
        if (reply && reply->status == Constants::Success) {
            BackendResult result;
            // A store that fails turns an accepted reply into Failure, although the result may
            // already be filled. Callbacks must therefore look at the status first.
            const bool stored = app().tryStore([&] { result = applyReply(callBackType, *reply); });
            return report(stored ? Constants::Success : Constants::Failure, result);
        }
    } catch (const std::exception& error) {
        log::error("{}", error.what());
        return report(Constants::Failure);
    }
    // Reached with an empty body or with a status other than Success. The callback sees Success
    // with nothing in the result, so a caller that needs data must test the result as well.
    report(Constants::Success);
    log::error("Unable to DeserializeObject to ServerResponse Object:{}", loggableReply(response.body, secrets));
}

void VESKHttpRequest::report(int status, const BackendResult& result) const {
    guarded([&] { callBackMethod(status, result); });
}

} // namespace zentiq
