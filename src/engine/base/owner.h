#pragma once

#include "engine/time/task.h"

#include <functional>
#include <memory>

namespace zentiq::engine {

class Routine;

/// Expires when the owner it came from is gone.
using Lifeline = std::weak_ptr<const void>;

/// Whatever runs later belongs to an owner and ends with it. Nodes and services derive from this; a plain member of
/// this type gives a group of tasks a shorter life than its holder's.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    /// Calls `action` once, after `seconds` of game time and never within the current frame.
    Task after(double seconds, std::function<void()> action) const;
    /// Calls `action` in every frame that runs. It does not keep the game awake: input and animation do.
    Task everyFrame(std::function<void()> action) const;
    /// Runs `routine` at once up to its first wait.
    Task start(Routine routine) const;

    /// Ends this owner's delayed calls, frame calls, routines and tweens.
    void cancelTasks() const;
    /// Ends everything handed out so far (tasks, callbacks, subscriptions, handles) and starts a new life.
    void renew();

    Lifeline lifeline() const { return life; }

protected:
    /// For owners whose memory outlasts them until the end of the frame.
    void endLife() { life.reset(); }
    bool alive() const { return life != nullptr; }

private:
    std::shared_ptr<const void> life;
};

/// A reference to something you do not own. It reads as null once its target is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target(target), life(target ? target->lifeline() : Lifeline{}) {}

    T* get() const { return life.expired() ? nullptr : target; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target = nullptr;
    Lifeline life;
};

} // namespace zentiq::engine
