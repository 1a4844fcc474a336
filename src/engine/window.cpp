#include "engine/window.h"

#include "engine/base/main_queue.h"
#include "engine/draw/graphics.h"
#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"
#include "engine/scene/stage.h"

#include <fmt/core.h>

#include <chrono>
#include <thread>

namespace zentiq::engine {
namespace {

using Kind = InputEvent::Kind;

constexpr double frameSeconds = 1.0 / 60;
/// After a hitch, animations go on from where they were instead of jumping.
constexpr double longestHitch = 0.1;
/// A frame that took longer than this has most likely missed the display's refresh it was drawn for: its picture is
/// shown a refresh late, and a frame drawn a sixtieth of a second after it would wait behind it in its present.
constexpr double lateFrame = 0.6 * frameSeconds;
/// A loop that planned to sleep longer than this was idle.
constexpr double idleAfter = 2 * frameSeconds;
/// A signal that comes just as the loop falls asleep is noticed by then at the latest.
constexpr double longestSleep = 1;
constexpr float iconDensity = 0.25f;

double realSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void postKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat)
        stage().input().post({Kind::Back});
    else if (code == SDLK_BACKSPACE)
        stage().input().post({Kind::Backspace});
    else if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
        stage().input().post({Kind::Enter});
}

} // namespace

Window::Window(const std::string& title) : renderer(Graphics::instance().openWindow(title, stage().displaySize())) {
    MainQueue::instance().setWaker([] {
        SDL_Event wake{.type = SDL_USEREVENT};
        SDL_PushEvent(&wake);
    });
}

Window::~Window() {
    MainQueue::instance().setWaker({});
}

void Window::showGround(Color ground) {
    renderer.presentPlain(ground);
}

void Window::setIcon(Sprite icon) {
    SpriteLibrary& sprites = Graphics::instance().sprites;
    Bitmap bitmap = sprites.rasterise(sprites.source(icon), iconDensity);
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                                  bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(renderer.window(), surface.get());
}

void Window::run(const std::function<void(double)>& frame) {
    double lastFrame = realSeconds();
    double planned = 0;
    double due = lastFrame;
    while (open) {
        const double now = realSeconds();
        // As on a phone, nothing runs in the background.
        if (!hidden) {
            frame(std::min(now - lastFrame, planned + longestHitch));
            bool drawn = false;
            guarded([&] { drawn = draw(planned > idleAfter); });
            onFrameEnd(drawn);
        }
        lastFrame = now;

        // Presenting usually waits for the monitor; where it does not, this keeps to the frame rate. Frames a whole
        // number of milliseconds apart would come faster than the monitor's, fill its queue, and then wait in every
        // present: the next one is due a frame after this one was, or after it began if it began a frame late, and
        // a frame later still after one that came late to the monitor.
        due = now - due > frameSeconds ? now + frameSeconds : due + frameSeconds;
        if (realSeconds() - now > lateFrame)
            due += frameSeconds;
        if (const double spare = due - realSeconds(); spare > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(spare));
        const bool wasHidden = hidden;
        planned = hidden ? longestSleep : std::min(stage().idleTime(), longestSleep);
        sleep(open ? now + planned - realSeconds() : 0);
        if (wasHidden)
            lastFrame = realSeconds();
    }
}

void Window::sleep(double seconds) {
    SDL_Event event;
    if (seconds > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(seconds * 1000))))
        handle(event);
    while (SDL_PollEvent(&event))
        handle(event);
    // A window shown again has lost its picture. It comes back now, before the game resumes, not after that work.
    if (exposed)
        guarded([this] { draw(true); });
    if (std::exchange(shownAgain, false))
        setHidden(false);
}

void Window::handle(const SDL_Event& event) {
    Input& input = stage().input();
    // SDL reports the first finger on a touch screen as the mouse.
    switch (event.type) {
    case SDL_QUIT: return close();
    case SDL_WINDOWEVENT: return handleWindowEvent(event.window.event);
    case SDL_APP_LOWMEMORY: return onLowMemory();
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        renderer.forgetCache();
        exposed = true;
        return;
    case SDL_KEYDOWN: return postKey(event.key);
    case SDL_TEXTINPUT: return input.post({.kind = Kind::Text, .text = event.text.text});
    case SDL_MOUSEWHEEL: return input.post({.kind = Kind::Wheel, .notches = event.wheel.preciseY});
    case SDL_MOUSEMOTION: return input.post({Kind::Move, toCanvas(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.post(
                {event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, toCanvas(event.button.x, event.button.y)});
        return;
    default: return;
    }
}

void Window::handleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED) {
        shownAgain = false;
        setHidden(true);
    } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN) {
        shownAgain = exposed = true;
    } else if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED) {
        exposed = true;
    }
}

void Window::setHidden(bool isHidden) {
    if (std::exchange(hidden, isHidden) != isHidden)
        guarded([&] { onHidden(isHidden); });
}

bool Window::draw(bool afterPause) {
    SpriteLibrary& sprites = Graphics::instance().sprites;
    {
        // New pictures get their room as the frame is painted, and their pixels, side by side, before it is drawn.
        const SpriteLibrary::PuttingAside newPictures(sprites);
        Node& canvas = stage().canvas();
        Painter painter(next, canvas.localRect(), viewport());
        canvas.paintTree(painter);
    }
    sprites.rasterisePutAside();
    if (!std::exchange(exposed, false) && next == shown)
        return false;
    renderer.present(next, shown, afterPause);
    std::swap(next, shown);
    ++framesDrawn_;
    return true;
}

Rect Window::viewport() const {
    const Vec2 output = renderer.outputSize();
    const Vec2 display = stage().displaySize();
    const Vec2 size = display * std::min(output.x / display.x, output.y / display.y);
    const Vec2 bars{std::floor((output.x - size.x) / 2), std::floor((output.y - size.y) / 2)};
    return {bars, output - bars};
}

std::string Window::describe() const {
    const Vec2 size = renderer.outputSize();
    return fmt::format("{:.0f}x{:.0f} pixels, {}", size.x, size.y, renderer.describe());
}

float Window::pixelsPerPoint() const {
    int width = 1;
    SDL_GetWindowSize(renderer.window(), &width, nullptr);
    return renderer.outputSize().x / static_cast<float>(std::max(width, 1));
}

Vec2 Window::toCanvas(int x, int y) const {
    const Vec2 pixel = Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint();
    const Rect view = viewport();
    return stage().toCanvas((pixel - view.min) * (stage().displaySize().y / view.size().y));
}

Vec2 Window::toWindow(Vec2 canvasPoint) const {
    const Vec2 display = stage().displaySize() / 2 + Vec2{canvasPoint.x, -canvasPoint.y} * stage().scaleFactor();
    const Rect view = viewport();
    return (view.min + display * (view.size().y / stage().displaySize().y)) / pixelsPerPoint();
}

} // namespace zentiq::engine
