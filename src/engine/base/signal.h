#pragma once

#include "engine/base/callback.h"
#include "engine/base/faults.h"

#include <vector>

namespace zentiq::engine {

/// A list of listeners, called in the order they connected. One that throws does not stop the others.
template <class... Args>
class Signal {
public:
    void connect(Callback<Args...> listener) {
        std::erase_if(listeners, [](const auto& each) { return !each; });
        listeners.push_back(std::move(listener));
    }

    void disconnect(const Owner* owner) {
        std::erase_if(listeners, [owner](const auto& each) { return each.belongsTo(owner); });
    }

    void clear() { listeners.clear(); }

    void emit(Args... args) const {
        // Listeners may connect and disconnect while they run.
        for (const auto& listener : std::vector(listeners))
            guarded([&] { listener(args...); });
    }

private:
    std::vector<Callback<Args...>> listeners;
};

} // namespace zentiq::engine
