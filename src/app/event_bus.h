#pragma once

#include "app/common.h"
#include "engine/base/signal.h"

#include <array>

namespace zentiq {

enum class EvtType {
    MusicSettingChange,
    ThemeChange,
    OnNotificationReceived,
    VideoAdLoaded,
    VideoAdExpired,
    OnInputsDisabled,
    OnInputsEnabled,
    OnInterstitialClosed,
    GiftAvailable,
    StopMergeAnim,
    ReturnFromBG,
    OnRvClosed,
    GoesToBGEarly,
    OnBannerLoaded,
};

/// Carries notices between parts of the game that do not know each other. A subscription ends with its owner.
class EventBusManager : public Instance<EventBusManager> {
public:
    static void subscribe(EvtType eventType, Callback<> listener);
    /// Removes all of `owner`'s listeners to that type. Safe to call after the bus is gone.
    static void unSubscribe(EvtType eventType, const Owner* owner);
    /// Calls the listeners at once, in the order they subscribed.
    static void publishEvent(EvtType eventType);

private:
    Signal<>& listeners(EvtType eventType) { return eventDictionary.at(static_cast<size_t>(eventType)); }

    std::array<Signal<>, static_cast<size_t>(EvtType::OnBannerLoaded) + 1> eventDictionary;
};

} // namespace zentiq
