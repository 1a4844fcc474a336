/*
 * Keeps one signal for each event type, so a publish reaches only the listeners that subscribed to
 * that same type.
 */
#include "app/event_bus.h"

namespace zentiq {

void EventBusManager::subscribe(EvtType eventType, Callback<> listener) {
    instance().listeners(eventType).connect(std::move(listener));
}

void EventBusManager::unSubscribe(EvtType eventType, const Owner* owner) {
    if (auto* bus = tryInstance())
        bus->listeners(eventType).disconnect(owner);
}

void EventBusManager::publishEvent(EvtType eventType) {
    instance().listeners(eventType).emit();
}

} // namespace zentiq
