/*
 * One method picks a configured notice by type and announces it through an event; the other stores
 * a push message's target and, outside the splash and game scenes, loads it at once. Both leave
 * their result in the globals.
 */
#include "app/app_manager.h"
#include "app/backend_codes.h"
#include "app/constants.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/records/record_json.h"
#include "app/scene_names.h"
#include "engine/scene/stage.h"
#include "online/backend/push_user_data.h"

namespace zentiq {

void AppManager::showInAppNotification(const std::string& NotiType, const std::string& title,
                                       const std::string& message, const std::string& imgUrl) {
    // Cleared first, so a type with no configured notice leaves an empty one and not the previous
    // one.
    globals().CurInAppNotification = {};
    const auto row = GetFeaturesConfig(FeaturesTypes::InAppNotiDef);
    if (!row)
        return;
    for (auto& notice : parseList<InAppNotification>(row->tag1)) {
        if (notice.notiType != NotiType)
            continue;
        // Only a push notice takes its texts from the arguments; other types keep those of the
        // configuration row.
        if (NotiType == InAppNotificationTypes::PushNotification) {
            notice.title = title;
            notice.message = message;
            notice.imgUrl = imgUrl;
        }
        globals().CurInAppNotification = notice;
        EventBusManager::publishEvent(EvtType::OnNotificationReceived);
    }
}

void AppManager::NotificationReceived(const std::string&, const std::string&, const std::string&,
                                      const pushUserData* data) {
    if (!data)
        return;
    // The message comes from outside, and can name only a scene that exists.
    globals().targetScene = stage().hasScene(data->targetScene) ? data->targetScene : "";
    globals().targetPanel = data->targetPanel;
    // On the splash or game scene nothing is loaded, but the target stays in the globals. An
    // unknown scene was stored as empty, so it loads nothing either.
    const auto& current = stage().sceneName();
    if (current != SceneNames::splash && current != SceneNames::game && !globals().targetScene.empty())
        stage().loadScene(globals().targetScene);
}

} // namespace zentiq
