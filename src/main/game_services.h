#pragma once

#include "app/app_manager.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/memory_manager.h"
#include "app/native_event_manager.h"
#include "app/scheduler.h"
#include "app/storage/database_manager.h"
#include "app/ui/sound_controller.h"
#include "app/ui/themes/theme_manager.h"
#include "core/complexity_manager.h"
#include "online/ads/ads_manager.h"
#include "online/ads/applovin_manager.h"
#include "online/analytics/apps_flyer_init.h"
#include "online/analytics/crashlytics_init.h"
#include "online/analytics/debug_logs_manager.h"
#include "online/push/push_notifications_manager.h"
#include "online/sign_in/apple_signin_manager.h"
#include "rewards/cards/card_collection_manager.h"
#include "rewards/gifts/gift_manager.h"
#include "rewards/quests/daily_quest_manager.h"

namespace zentiq {

/// The game's own services, in the order they are made. Each may use those above it, also while it is destroyed.
struct GameServices {
    // State and storage
    Globals globals;
    UIGlobals uiGlobals;
    EventBusManager eventBus;
    SchedulerManager scheduler;
    DatabaseManager database;

    // Look and sound
    ThemeManager themes;
    SoundController sounds;

    // Rules
    AppManager app;
    NativeEventManager nativeEvents;
    MemoryManager memory;
    ComplexityManager complexity;
    DailyQuestManager quests;
    CardCollectionManager cards;
    GiftManager gifts;

    // Online and ads
    CrashlyticsInit crashlytics;
    AppsFlyerInit appsFlyer;
    DebugLogsManager debugLogs;
    PushNotificationsManager push;
    ApplovinManager adMediation;
    AdsManager ads;
    AppleSigninManager appleSignIn;
};

} // namespace zentiq
