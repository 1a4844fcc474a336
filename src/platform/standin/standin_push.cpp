/*
 * Passes tokens and messages to the one listener that subscribe stored last.
 */
#include "platform/standin/standin_push.h"

#include "platform/device.h"

namespace zentiq::platform {

void StandinPush::subscribe(PushListener newListener) {
    // Stored before the answer is asked for, because sendToken calls this listener.
    listener = std::move(newListener);
    notifier.answer(registration, [this](bool fails) {
        // A failed registration is silent: the listener gets neither a token nor an error.
        if (!fails)
            sendToken("standin-push-" + Device::instance().facts().deviceUniqueIdentifier);
    });
}

void StandinPush::sendToken(const std::string& token) const {
    Notifier::deliver([&] { listener.onToken(token); });
}

void StandinPush::sendMessage(const PushMessage& message) const {
    Notifier::deliver([&] { listener.onMessage(message); });
}

} // namespace zentiq::platform
