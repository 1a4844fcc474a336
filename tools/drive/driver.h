#pragma once

#include "app/common.h"
#include "app/screens/screen_type.h"
#include "engine/base/geometry.h"
#include "main/application.h"

namespace zentiq {

/// Plays a headless game through its real input, one frame of 1/60 s at a time. What cannot be done throws.
class Driver {
public:
    explicit Driver(Application& application) : application(application) {}

    /// Runs one line of the command language. It never throws: the answer's "ok" tells how it went.
    Json run(std::string_view line);
    /// Launches the game, if that has not been done.
    void launch();
    /// Why the game could not start, once a launch has failed.
    const std::optional<std::string>& launchFailure() const { return launchFailure_; }

    void wait(double seconds);

    /// Positions are on the canvas. A move goes in a straight line.
    void pointerDown(Vec2 position);
    void pointerMove(Vec2 position, int frameCount = 12);
    void pointerUp();
    /// Presses and releases the middle of the button of that name.
    void tap(std::string_view name);
    /// Scrolls the list that holds a button of that name until the button is in view.
    void reveal(std::string_view name);
    void type(std::string_view text);
    void back();

    /// Pushes a screen with its sample data.
    void open(ScreenType screen);
    void shot(const std::string& file, float zoom = 1);
    Json state() const;

    /// Runs after each frame the driver plays, for checks from outside.
    std::function<void()> afterFrame;
    /// The real time that the last frame took.
    double lastFrameSeconds() const { return lastFrameSeconds_; }

private:
    void step();

    Application& application;
    double lastFrameSeconds_ = 0;
    std::optional<std::string> launchFailure_;
};

/// A stored score as the state gives it: its padding of zeros gone, and "0" for none.
std::string withoutLeadingZeros(const std::string& digits);

} // namespace zentiq
