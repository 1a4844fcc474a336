#pragma once

#include "engine/base/callback.h"
#include "engine/base/instance.h"

#include <string>

namespace zentiq::platform {

struct PushMessage {
    std::string from;
};

/// These may be called on any thread.
struct PushListener {
    engine::Callback<std::string> onToken;
    engine::Callback<PushMessage> onMessage;
};

class PushMessaging : public engine::Instance<PushMessaging> {
public:
    virtual ~PushMessaging() = default;

    /// Replaces the earlier listener, and has the device's token sent to the new one.
    virtual void subscribe(PushListener listener) = 0;
};

} // namespace zentiq::platform
