#pragma once

#include "engine/time/task.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace zentiq::engine {

class Owner;

/// A member function that waits between its steps. Run it with `Owner::start`:
///
///     Routine Splash::waitForCountry() { co_await seconds(0.3); ... }
///
/// Take its arguments by value, and never write one as a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        double wait = 0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    Task runFor(const Owner& owner) &&;

private:
    class Runner;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Wait {
    double seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const noexcept { frame.promise().wait = seconds; }
    void await_resume() const noexcept {}
};

constexpr Wait seconds(double count) {
    return {count};
}

constexpr Wait nextFrame() {
    return {0};
}

} // namespace zentiq::engine
