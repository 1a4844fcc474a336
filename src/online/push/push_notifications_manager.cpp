/*
 * Subscribes to the platform's push messaging and has both of its events handled on the main
 * thread. A new token is put into the globals and the profile and sent on, while a message is only
 * logged and counted.
 */
#include "online/push/push_notifications_manager.h"

#include "app/app_manager.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "online/main_thread.h"

namespace zentiq {

void PushNotificationsManager::init() {
    platform::PushMessaging::instance().subscribe({
        .onToken = onMainThread<std::string>({this, &PushNotificationsManager::OnTokenReceived}),
        .onMessage = onMainThread<platform::PushMessage>({this, &PushNotificationsManager::OnMessageReceived}),
    });
}

void PushNotificationsManager::OnTokenReceived(const std::string& token) {
    globals().PushDeviceToken = token;
    profile().pushDeviceToken = token;
    // Read before the flag is set below, so the first token passes true to updateUserProfile and
    // later ones pass false.
    const bool isFirstToken = prefs().getString(PrefKeys::isAPNSRegistered) != "yes";
    app().updateUserProfile(profile(), isFirstToken);
    prefs().setString(PrefKeys::isAPNSRegistered, "yes");
    log::info("Received a push registration token");
}

void PushNotificationsManager::OnMessageReceived(const platform::PushMessage& message) {
    log::info("********* Received a new message from: {}", message.from);
    app().logAnalyticsEvents("Push_Rec", false);
}

} // namespace zentiq
