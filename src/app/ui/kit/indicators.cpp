/*
 * Provides a loader of pulsing dots and a toast, both inactive until shown. Each show call first
 * resets what an earlier, interrupted run may have left behind, and then starts its tweens. The
 * loader runs until `hideLoader`, while a toast stays or ends by itself, depending on the
 * overload.
 */
#include "app/ui/kit/indicators.h"

namespace zentiq {
namespace {

constexpr int dotCount = 3;
constexpr double pulseTime = 0.7;
constexpr double addDelay = 0.35;
constexpr float smallDot = 0.2f;
constexpr float faintDot = 0.2f;
constexpr float startAlpha = 0.8f;

constexpr float timedToastAlpha = 0.8f;
constexpr float widestToastText = 720;

// Runs after the first shrink, fades the dot out and then swings between the two states for good,
// 0.7 s each way.
void pulse(Node& dot) {
    dot.tween().alpha(faintDot, pulseTime).scale(smallDot, pulseTime).then([&dot] {
        dot.tween().alpha(1, pulseTime).scale(1, pulseTime).pingPong().loop();
    });
}

} // namespace

DotsLoaderController::DotsLoaderController(float dotSide) {
    editLayout() = {.flow = Flow::Row, .gap = dotSide / 2};
    // The reference from `emplace_back` holds only until the vector grows again, so it is used up
    // within the same statement.
    for (int i = 0; i < dotCount; ++i)
        add(ui::panel({.radius = PanelStyle::round}).as(ScreenLoaderDots.emplace_back()).size(dotSide));
    setActive(false);
}

void DotsLoaderController::showLoader() {
    // A repeated call leaves the running pulses in step.
    if (active())
        return;
    setActive(true);
    double delay = 0;
    for (Node* dot : ScreenLoaderDots) {
        dot->setScale(1);
        dot->setAlpha(startAlpha);
        dot->tween().delay(delay).alpha(1, pulseTime).scale(smallDot, pulseTime).then([dot] { pulse(*dot); });
        // The dots start at 0, 0.35 and 0.7 s, each a quarter of the 1.4 s cycle behind the last.
        delay += addDelay;
    }
}

void DotsLoaderController::hideLoader() {
    // The pulses loop without end, so they have to be cancelled here.
    for (const Node* dot : ScreenLoaderDots)
        dot->cancelTweens();
    setActive(false);
}

Notification2::Notification2()
    : Panel({.color = palette::scrim, .radius = Metrics::cardRadius, .border = 3, .borderColor = palette::rim}) {
    editLayout() = {.floating = true, .padding = Insets::xy(Gap::large, Gap::medium)};
    add(ui::label("", style::body).as(msgText).maxWidth(widestToastText));
    setActive(false);
}

void Notification2::prepare(std::string_view text) {
    msgText->setText(text);
    for (Node* part : std::initializer_list<Node*>{this, msgText}) {
        // Otherwise the fade out of an earlier timed toast would go on and switch off the new
        // message.
        part->cancelTweens();
        part->setColorAlpha(0);
    }
    setActive(true);
}

void Notification2::show(std::string_view text) {
    prepare(text);
    tween().colorAlpha(1, fadeInSeconds);
    msgText->tween().colorAlpha(1, fadeInSeconds);
}

void Notification2::show(std::string_view text, double seconds) {
    prepare(text);
    setPosition({});
    // Panel and text fade separately because they rest at different alphas, 0.8 and 1. With
    // `seconds` at 2 both chains take 0.5 + 2 + 0.8 = 3.3 s, so the text's chain can switch off
    // the whole toast.
    tween().colorAlpha(timedToastAlpha, fadeInSeconds).delay(seconds).colorAlpha(0, fadeOutSeconds);
    msgText->tween().colorAlpha(1, fadeInSeconds).delay(seconds).colorAlpha(0, fadeOutSeconds).then([this] {
        setActive(false);
    });
}

} // namespace zentiq
