#pragma once

#include "engine/base/owner.h"

#include <type_traits>

namespace zentiq::engine {

/// A function that may be called later. It cannot be made without naming its owner, and calling it does nothing when
/// it is empty or its owner is gone:
///
///     .onPop = {this, &HomeUIManager::updateCurrentScreen}
///     .onPop = {this, [this](bool earned) { ... }}
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(const Owner* owner, Function action)
        : life(owner->lifeline()), owner(owner), action(std::make_shared<const Function>(std::move(action))) {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* owner, Method method)
        : Callback(owner, Function([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); })) {}

    /// For a function that captures nothing which could go away first.
    static Callback unowned(Function action) {
        Callback callback;
        callback.action = std::make_shared<const Function>(std::move(action));
        callback.life = callback.action;
        return callback;
    }

    void operator()(Args... args) const {
        // The copy keeps the function alive if it resets the callback it was called through.
        if (const auto running = action; running && *running && !life.expired())
            (*running)(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return action && !life.expired(); }
    bool belongsTo(const Owner* candidate) const { return owner == candidate; }

private:
    Lifeline life;
    const Owner* owner = nullptr;
    std::shared_ptr<const Function> action;
};

} // namespace zentiq::engine
