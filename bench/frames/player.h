#pragma once

#include "frames/frame_log.h"
#include "frames/x_pointer.h"

#include <functional>
#include <future>
#include <optional>

namespace zentiq {

namespace engine {
class Window;
}

/// Plays a set course through the real game from a thread of its own, as a person would: it looks at the screen
/// (through the main thread's queue, between frames), rests so that the game falls idle, and touches through the X
/// server. Each touch starts a phase.
class Player {
public:
    struct Pace {
        /// How long the game is left idle before each touch.
        double rest = 2;
    };

    Player(engine::Window& window, const FrameLog& log, Pace pace);

    /// Closes the window at the end, or when something fails, which `failure` then tells.
    void play();

    const std::vector<Phase>& phases() const { return phases_; }
    const std::optional<std::string>& failure() const { return failure_; }

private:
    void playCourse();
    void prepare();

    /// Points in the window: one for a tap, more for a drag, none to touch nothing.
    using Gesture = std::vector<engine::Vec2>;

    /// Aims, rests so that nothing asks the game anything, touches, and waits until `over` holds or the screen has
    /// settled.
    void phase(const std::string& name, const std::function<Gesture()>& aim, const std::function<bool()>& over = {});
    void rest() const;
    void waitUntil(const std::string& what, const std::function<bool()>& condition, double seconds = 15);
    /// Until the screen is still, or for as long as an entrance takes.
    void waitUntilSettled();

    engine::Vec2 buttonPoint(const std::string& name);
    engine::Vec2 cellPoint(float row, float col);
    /// A straight stroke over the largest list, from and to these shares of its box.
    Gesture fling(float from, float to);

    /// Runs `work` on the main thread at the start of its next frame, and waits for it.
    template <class Work>
    auto onMain(Work work) -> decltype(work());

    engine::Window& window;
    const FrameLog& log;
    Pace pace;
    std::optional<XPointer> pointer;
    std::vector<Phase> phases_;
    std::optional<std::string> failure_;
};

} // namespace zentiq
