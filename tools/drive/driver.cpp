/*
 * Turns actions such as a tap or a drag into posted input events and plays frames so that the game
 * handles them. Frames go through `step`, which advances the game by a fixed time and then calls
 * `afterFrame`; `shot` and `state` only look and play no frame. A tap finds its button through
 * `inspect`, so the button must be one that can be pressed at that moment.
 */
#include "drive/driver.h"

#include "app/globals.h"
#include "app/screens/screens_manager.h"
#include "drive/board_probe.h"
#include "drive/inspect.h"
#include "drive/samples.h"
#include "engine/draw/capture.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"

#include <chrono>
#include <fstream>

namespace zentiq {
namespace {

using Kind = InputEvent::Kind;

constexpr double framesPerSecond = 60;

} // namespace

std::string withoutLeadingZeros(const std::string& digits) {
    // `000120` gives `120`; `000` and an empty string both give `0`.
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

void Driver::step() {
    const auto started = std::chrono::steady_clock::now();
    application.frame(1 / framesPerSecond);
    // Measured before `afterFrame` runs, so outside checks do not count towards the frame's time.
    lastFrameSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (afterFrame)
        afterFrame();
}

void Driver::wait(double seconds) {
    // Rounds to whole frames: 0.5 s plays 30, and 0.005 s gives 0.3, which plays none.
    for (auto left = std::llround(seconds * framesPerSecond); left > 0; --left)
        step();
}

void Driver::pointerDown(Vec2 position) {
    stage().input().post({Kind::Down, position});
    step();
}

void Driver::pointerMove(Vec2 position, int frameCount) {
    const Vec2 from = stage().input().position();
    // Counts from 1 to `frameCount`, so the first event has already moved and the last lands on
    // `position`: 4 frames post 1/4, 2/4, 3/4 and 4/4 of the way.
    for (int i = 1; i <= frameCount; ++i) {
        stage().input().post({Kind::Move, mix(from, position, static_cast<float>(i) / static_cast<float>(frameCount))});
        step();
    }
}

void Driver::pointerUp() {
    stage().input().post({Kind::Up});
    step();
}

void Driver::tap(std::string_view name) {
    // The press plays a frame, which may destroy the button, so a handle is kept and tested before
    // its place is read again.
    const Handle<Node> button = &inspect::button(name);
    pointerDown(button->worldRect().centre());
    // A finger follows a button that is still moving into place.
    if (button)
        stage().input().post({Kind::Move, button->worldRect().centre()});
    stage().input().post({Kind::Up});
    do
        step();
    while (stage().input().busy());
}

void Driver::reveal(std::string_view name) {
    Node* target = nullptr;
    // The last active match in visiting order wins, by its plain node name, without the `#1` that
    // `buttons` may add.
    stage().canvas().visit(
        [&](Node& node) { target = node.name() == name && node.activeInHierarchy() ? &node : target; });
    if (!target)
        throw std::runtime_error(fmt::format("there is no button {}", name));
    // Goes on past the first list, so lists within lists all scroll to the target.
    for (Node* node = target; node; node = node->parent())
        if (auto* list = dynamic_cast<ScrollView*>(node))
            list->centreOn(*target);
    step();
}

void Driver::type(std::string_view text) {
    if (!stage().input().focus())
        throw std::runtime_error("no field has the keyboard");
    stage().input().post({.kind = Kind::Text, .text = std::string(text)});
    step();
}

void Driver::back() {
    stage().input().post({Kind::Back});
    step();
}

void Driver::open(ScreenType screen) {
    ScreensManager* screens = ScreensManager::tryInstance();
    if (!screens || !samples().contains(screen))
        throw std::runtime_error(fmt::format("{} cannot be opened here", nameOf(screen)));
    screens->pushScreen(screen, samples().at(screen)());
    step();
}

void Driver::shot(const std::string& file, float zoom) {
    const std::string png = captureCanvas(stage().canvas().localRect(), stage().scaleFactor() * zoom).toPng();
    std::ofstream out(file, std::ios::binary);
    out << png;
    // A full disk may refuse only the last of the buffer, which goes out on closing.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file);
}

Json Driver::state() const {
    Json state =
        Json::object({{"ok", true}, {"scene", stage().sceneName()}, {"screens", Json::arrayOf(inspect::screens())}});
    describeBoard(state);
    const UserProfile player = globals().userProfile.value_or(UserProfile{});
    state.set("score", withoutLeadingZeros(player.score)).set("maxScore", withoutLeadingZeros(player.maxScore));
    state.set("stars", player.stars).set("userId", player.userId);
    state.set("buttons", Json::arrayOf(inspect::buttonNames())).set("texts", Json::arrayOf(inspect::texts()));
    state.set("exceptions", Faults::instance().count());
    return state;
}

} // namespace zentiq
