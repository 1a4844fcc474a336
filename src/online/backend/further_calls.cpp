/*
 * Sends backend requests by building a temporary `VESKHttpRequest` from a callback, a request code
 * and, where needed, a body or file.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "online/backend/vesk_http_request.h"

namespace zentiq {

void AppManager::getPlayerProfile(const std::string& userId, CallBackDelegate callback) {
    VESKHttpRequest(std::move(callback), Constants::GetUserProfile, Json::object({{"userId", userId}}).dump());
}

void AppManager::uploadImageToCloud(const std::string& imgPath, const std::string& fileName,
                                    CallBackDelegate callback) {
    try {
        // The callback is copied here, not moved, because the handler below still has to call it
        // with a failure and an empty result.
        VESKHttpRequest(callback, Constants::UploadImageToCloud, VESKHttpRequest::UploadFile, imgPath, fileName);
    } catch (const std::exception& error) {
        log::error("{}", error.what());
        callback(Constants::Failure, {});
    }
}

void AppManager::GetGiftsFromCloud(int type, CallBackDelegate callback) {
    // Holds the type of the latest request; a second call overwrites it.
    globals().CurrentGiftFetchType = type;
    VESKHttpRequest(std::move(callback), Constants::GetGifts, Json::object({{"type", type}}).dump());
}

void AppManager::GetFriendsHavingLevelPacksFromCloud(CallBackDelegate callback) {
    VESKHttpRequest(std::move(callback), Constants::GetDesignedLevelPack);
}

void AppManager::SaveConnectedMatrix(const std::string& connMatrixStr) {
    // The callback is empty, so the caller learns no outcome. The string is passed on as it is,
    // without the JSON object built in the calls above.
    VESKHttpRequest({}, Constants::SaveConnectedMatrix, connMatrixStr);
}

} // namespace zentiq
