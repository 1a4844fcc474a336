#include "game_screen/hud/pieces/board_alert.h"

#include "app/ui/art.h"
#include "app/ui/kit/look.h"
#include "app/ui/sound_controller.h"
#include "app/ui_globals.h"
#include "engine/widgets/builders.h"

namespace zentiq {
namespace {

constexpr Color alarm = Color::hex(0xFF2D4B);
constexpr float boardRadius = 46;
constexpr float lineWidth = 10;
constexpr int glowRings = 6;
constexpr float ringWidth = 4;

constexpr float peakAlpha = 0.7f;
constexpr double pulseSeconds = 1;
constexpr double fadeOutSeconds = 0.5;
constexpr float punchScale = 1.3f;
constexpr double punchSeconds = 1.6;
constexpr int punches = 2;
constexpr double sparkleSeconds = 5;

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

} // namespace

BoardAlert::BoardAlert(Node& powerUpButton) : powerUpButton(powerUpButton) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
    setAlpha(0);
    add(ring(0, lineWidth, 1));
    for (int step = 1; step <= glowRings; ++step) {
        const float distance = static_cast<float>(step) * ringWidth;
        add(ring(distance, lineWidth + 2 * distance, 0.14f));
    }
    powerUpButton.add(ui::make<Particles>(sparkles).as(powerupBtnParticle).floating().color(palette::gold));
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
    pulseOutline();
    if (!buttonPulse.running())
        buttonPulse = start(runPUAnim());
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
        powerUpButton.tween().scale(punchScale, punchSeconds).ease(ease::punch).repeat(punches);
        co_await seconds(punchSeconds * punches);
        powerupBtnParticle->playLooping();
        co_await seconds(sparkleSeconds);
        powerupBtnParticle->stop();
    }
}

} // namespace zentiq
