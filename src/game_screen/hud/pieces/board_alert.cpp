#include "game_screen/hud/pieces/board_alert.h"

#include "app/ui/art.h"
#include "app/ui/kit/buttons.h"
#include "app/ui/kit/look.h"
#include "app/ui/sound_controller.h"
#include "app/ui_globals.h"
#include "engine/scene/stage.h"
#include "engine/widgets/builders.h"

namespace zentiq {
namespace {

constexpr Color alarm = Color::hex(0xFF2D4B);
constexpr float boardRadius = 46;
constexpr float lineWidth = 10;
constexpr int glowRings = 6;
constexpr float ringWidth = 4;
static_assert(BoardAlert::depthInside == lineWidth + glowRings * ringWidth);

constexpr float peakAlpha = 0.7f;
constexpr double pulseSeconds = 1;
constexpr double fadeOutSeconds = 0.5;
/// Kept between a swelling button and whatever is around it.
constexpr float clearance = 2;
constexpr double punchSeconds = 1.6;
constexpr int punches = 2;
constexpr double sparkleSeconds = 5;
constexpr double settleSeconds = 0.2;

constexpr Emitter sparkles{.sprite = art::sparkle,
                           .count = 9,
                           .spawnSeconds = 1,
                           .area = {220, 100},
                           .speed = {20, 80},
                           .size = {30, 56},
                           .spin = {-90, 90},
                           .endScale = 0.2f};

/// A line `width` wide whose outer edge lies `outset` beyond the board's.
Build<Panel> ring(float outset, float width, float strength) {
    return ui::panel(
               {.color = alarm.withAlpha(strength), .radius = boardRadius + outset, .border = width, .hollow = true})
        .fill()
        .margin(Insets::all(-outset));
}

/// The largest scale, up to `punchScale`, at which the button swells about its middle and still keeps off the buttons
/// beside it, within the height of its row and on the canvas. Its row keeps room for the full punch; this holds where a
/// display leaves it less.
float roomyScale(const Node& button) {
    const Node* row = button.parent();
    const Rect drawn = button.worldRect();
    const Rect box =
        Rect::around(drawn.centre(), {drawn.size().x / button.scale().x, drawn.size().y / button.scale().y});
    const Rect canvas = stage().canvas().worldRect();
    Rect room{{canvas.min.x, row->worldRect().min.y}, {canvas.max.x, row->worldRect().max.y}};
    for (const auto& other : row->children()) {
        if (other.get() == &button || !other->active())
            continue;
        const Rect beside = other->worldRect();
        if (beside.max.x <= box.min.x)
            room.min.x = std::max(room.min.x, beside.max.x);
        else if (beside.min.x >= box.max.x)
            room.max.x = std::min(room.max.x, beside.min.x);
    }
    const Vec2 half = box.size() / 2;
    const float spareX = std::min(box.min.x - room.min.x, room.max.x - box.max.x) - clearance;
    const float spareY = std::min(box.min.y - room.min.y, room.max.y - box.max.y) - clearance;
    return std::clamp(std::min(1 + spareX / half.x, 1 + spareY / half.y), 1.0f, BoardAlert::punchScale);
}

} // namespace

BoardAlert::BoardAlert(ExButton& powerUpButton) : powerUpButton(powerUpButton) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
    setAlpha(0);
    add(ring(0, lineWidth, 1));
    for (int step = 1; step <= glowRings; ++step) {
        const float distance = static_cast<float>(step) * ringWidth;
        add(ring(distance, lineWidth + 2 * distance, 0.14f));
    }
    // Kept to the face and behind its picture and price, so that it glitters without covering either.
    Node& face = powerUpButton.content();
    face.add(ui::stack().floating().fill().clipped().with(
        ui::make<Particles>(sparkles).as(powerupBtnParticle).floating().color(palette::gold)));
    face.children().back()->sendToBack();
}

void BoardAlert::setWarning(bool show) {
    if (std::exchange(isAlertAnimRunning, show) == show)
        return;
    soundPlayed = false;
    cancelTweens();
    if (!show) {
        tween().alpha(0, fadeOutSeconds).ease(ease::inQuint);
        return;
    }
    setAlpha(0);
    if (!held)
        startPulses();
}

void BoardAlert::holdStill(bool hold) {
    if (std::exchange(held, hold) == hold)
        return;
    if (hold)
        stopPulses();
    else if (isAlertAnimRunning)
        startPulses();
}

void BoardAlert::startPulses() {
    pulseOutline();
    if (!buttonPulse.running())
        buttonPulse = start(runPUAnim());
}

void BoardAlert::stopPulses() {
    // An outline that fades out after the warning is left to end.
    if (isAlertAnimRunning)
        cancelTweens();
    // The button's round goes on after the warning, so it is stopped either way.
    if (!buttonPulse.running())
        return;
    buttonPulse.cancel();
    powerupBtnParticle->stop();
    buttonScale.cancel();
    buttonScale = powerUpButton.tween().scale(1, settleSeconds).ease(ease::outQuad);
}

void BoardAlert::pulseOutline() {
    if (uiGlobals().doPlayBoardFillAlertSound && !std::exchange(soundPlayed, true))
        sounds().playBoardFillAlertSfx();
    tween().alpha(peakAlpha, pulseSeconds).ease(ease::inQuad).then().alpha(0, pulseSeconds).then([this] {
        pulseOutline();
    });
}

// A round that has begun is played to its end, even if the warning ends first.
Routine BoardAlert::runPUAnim() {
    while (isAlertAnimRunning) {
        buttonScale.cancel();
        buttonScale =
            powerUpButton.tween().scale(roomyScale(powerUpButton), punchSeconds).ease(ease::punch).repeat(punches);
        co_await seconds(punchSeconds * punches);
        powerupBtnParticle->playLooping();
        co_await seconds(sparkleSeconds);
        powerupBtnParticle->stop();
    }
}

} // namespace zentiq
