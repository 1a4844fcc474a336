#pragma once

#include "app/common.h"
#include "platform/push_messaging.h"

namespace zentiq {

/// Puts the device's push token into the profile, and counts the messages that reach the running game.
class PushNotificationsManager : public Instance<PushNotificationsManager>, public Owner {
public:
    /// Calling it again never doubles the handlers.
    void init();

private:
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);
};

} // namespace zentiq
