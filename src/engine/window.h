#pragma once

#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"

#include <string>

union SDL_Event;

namespace zentiq::engine {

class Renderer;

/// Shows the stage in a desktop window, scaled and letterboxed, and runs the main loop. The loop draws only frames
/// that differ from the last, and sleeps while nothing is due.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void setIcon(Sprite icon);
    /// Shows the colour that the first frame will be drawn on while the game starts.
    void showGround(Color ground);
    /// Calls `frame` with the seconds that have passed, until the window is closed, the process is asked to end or
    /// `close` is called.
    void run(const std::function<void(double)>& frame);
    void close() { open = false; }

    /// Minimised (true) and restored (false).
    Callback<bool> onHidden;
    Callback<> onLowMemory;

    int framesDrawn() const { return framesDrawn_; }
    /// Runs at the end of every frame, with whether it was presented, so that frames can be timed.
    Callback<bool> onFrameEnd;
    /// What the window presented last.
    const DrawList& presented() const { return shown; }
    /// The size of the picture and what draws it.
    std::string describe() const;
    /// Where a point of the canvas lies in the window, in the window's own coordinates from its top left.
    Vec2 toWindow(Vec2 canvasPoint) const;

private:
    void sleep(double seconds);
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void setHidden(bool isHidden);
    /// Whether it presented a frame. `afterPause` for the first frame after the loop was idle.
    bool draw(bool afterPause = false);
    Rect viewport() const;
    Vec2 toCanvas(int x, int y) const;
    /// Window coordinates to a pixel of the renderer's output.
    float pixelsPerPoint() const;

    Renderer& renderer;
    DrawList shown;
    DrawList next;
    bool open = true;
    bool hidden = false;
    bool exposed = true;
    /// Restored, maximised or shown since the events were last read.
    bool shownAgain = false;
    int framesDrawn_ = 0;
};

} // namespace zentiq::engine
