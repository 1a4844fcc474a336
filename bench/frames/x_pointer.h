#pragma once

#include "engine/base/geometry.h"

#include <string>
#include <vector>

namespace zentiq {

/// The mouse of the X display, moved through the server's test extension, so that the game gets the events that a
/// player's hand would give it, through its window. Points are in the window's coordinates. Each gesture returns when
/// the last of its events has been sent.
class XPointer {
public:
    /// Finds the window by its title.
    explicit XPointer(const std::string& title);

    void tap(engine::Vec2 point);
    /// Presses at the first point, passes through the others one frame apart, and lets go at once: a fling when the
    /// steps are long.
    void drag(const std::vector<engine::Vec2>& path);

private:
    void run(std::vector<std::string> arguments);
    void moveTo(std::vector<std::string>& arguments, engine::Vec2 point) const;

    std::string window;
};

} // namespace zentiq
