#pragma once

#include "platform/push_messaging.h"
#include "platform/standin/notifier.h"

namespace zentiq::platform {

/// Hands out a token that no server knows, so the only messages are those a test sends.
class StandinPush : public PushMessaging {
public:
    void subscribe(PushListener listener) override;

    void sendToken(const std::string& token) const;
    void sendMessage(const PushMessage& message) const;

    Notifier::Manner registration;

private:
    Notifier notifier;
    PushListener listener;
};

} // namespace zentiq::platform
