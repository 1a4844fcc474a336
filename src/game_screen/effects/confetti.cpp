/*
 * Plays three particle sources together, built once in the constructor and hidden until play().
 * They share one recipe, in which the shower changes a few settings.
 */
#include "game_screen/effects/confetti.h"

#include "app/ui/art.h"
#include "engine/widgets/builders.h"
#include "engine/widgets/particles.h"

namespace zentiq {
namespace {

constexpr std::array colors{Color::hex(0xFFD54A), Color::hex(0xFF5C8A), Color::hex(0x4FD8FF),
                            Color::hex(0x5BE584), Color::hex(0xB68CFF), Color::hex(0xFF9433)};
constexpr float cannonHeight = 420;

constexpr Emitter cannon(Range direction) {
    return {.sprite = art::confetti,
            .count = 70,
            .spawnSeconds = 0.25f,
            .life = {2, 3},
            .speed = {1200, 3800},
            .direction = direction,
            .size = {24, 42},
            .spin = {-360, 360},
            .tumble = {240, 720},
            .gravity = 1000,
            .drag = 2.2f,
            .colors = colors};
}

constexpr Emitter shower() {
    Emitter emitter = cannon({240, 300});
    // The last pieces appear after 1 s and live up to 3, so a play() shorter than 4 s can cut them
    // off.
    emitter.spawnSeconds = 1;
    emitter.area = {1400, 0};
    emitter.speed = {100, 700};
    return emitter;
}

} // namespace

Confetti::Confetti() {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill, .floating = true};
    add(ui::make<Particles>(cannon({50, 85})).anchor(Align::BottomLeft).at(0, cannonHeight),
        ui::make<Particles>(cannon({95, 130})).anchor(Align::BottomRight).at(0, cannonHeight),
        ui::make<Particles>(shower()).anchor(Align::Top));
    setActive(false);
}

void Confetti::play(double seconds) {
    setActive(true);
    // The cast holds only while every child is a Particles.
    for (const auto& source : children())
        static_cast<Particles&>(*source).play();
    // Without this, a second play(5) three seconds into the first would be hidden by the old timer
    // after two seconds.
    end.cancel();
    end = after(seconds, [this] { setActive(false); });
}

} // namespace zentiq
