#pragma once

#include "online/backend/backend_result.h"
#include "online/backend/delegates.h"

namespace zentiq::platform {
struct HttpResponse;
}

namespace zentiq {

/// One call to the game's backend. Making it sends it, and there is nothing to keep:
///
///     VESKHttpRequest({this, &GiftManager::getGiftCallBack}, Constants::GetSysGift);
///     VESKHttpRequest({}, Constants::GetConfigs, payload.dump());
///
/// The callback runs exactly once: before the constructor returns when nothing could be sent, otherwise after the
/// reply has been applied to the local state. A call that the backend refuses reports success with an empty result.
/// Nothing is retried.
class VESKHttpRequest {
public:
    static constexpr std::string_view UploadFile = "UploadFile";

    /// Takes the module and the name that belong to the code `callBackType`.
    VESKHttpRequest(CallBackDelegate callBackMethod, int callBackType, std::string_view data = {});
    /// `APIName` is the module and `APISubType` the call's name. With the module `UploadFile`, `APISubType` is the
    /// path of an image file and `data` the name to give it.
    VESKHttpRequest(CallBackDelegate callBackMethod, int callBackType, std::string_view APIName,
                    std::string_view APISubType, std::string_view data);

private:
    void OnSuccess(const platform::HttpResponse& response) const;
    void report(int status, const BackendResult& result = {}) const;

    CallBackDelegate callBackMethod;
    int callBackType;
    /// What the request carried that must not reach the log if the reply echoes it.
    std::vector<std::string> secrets;
};

} // namespace zentiq
