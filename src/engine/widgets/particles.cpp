/*
 * Draws a burst without storing its particles: each frame works every one out afresh from the time
 * since the start. `play` records a start time and a seed and runs an empty tween as the clock.
 * While that clock runs, `paint` turns the time into an age for each index and passes it to
 * `paintParticle`. The same seed and index give the same dice in the next frame, so a particle
 * keeps its path and looks.
 */
#include "engine/widgets/particles.h"

#include "engine/draw/graphics.h"
#include "engine/draw/painter.h"
#include "engine/time/timeline.h"

namespace zentiq::engine {
namespace {

constexpr float fadingShare = 1.0f / 3;
constexpr float growingSeconds = 0.08f;

/// A particle is a function of its number and its age, so none is stored and the game's own dice are left alone.
class Dice {
public:
    explicit Dice(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15) {}

    float roll(Range range) {
        state = (state ^ state >> 31) * 0xBF58476D1CE4E5B9 + 1;
        return mix(range.low, range.high, static_cast<float>(state >> 40) / (1 << 24));
    }

private:
    uint64_t state;
};

// The dice come by value and restart each frame, so the order of the rolls must not vary during a
// burst. The optional colour is rolled last, where leaving it out shifts no other value.
void paintParticle(Painter& painter, const Emitter& emitter, const Region& region, Color tint, Dice dice, float age) {
    const float progress = age / dice.roll(emitter.life);
    if (progress < 0 || progress >= 1)
        return;
    const Vec2 birthplace = emitter.area * Vec2{dice.roll({-0.5f, 0.5f}), dice.roll({-0.5f, 0.5f})};
    const Vec2 heading = Vec2::atAngle(dice.roll(emitter.direction));
    const Vec2 velocity = heading * dice.roll(emitter.speed);
    // Drag shrinks the speed exponentially, and this is the time at full speed that would cover
    // the same ground: with drag 2, one second counts as 0.43.
    const float coasted = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
    const float fallen = emitter.gravity * (emitter.drag > 0 ? (age - coasted) / emitter.drag : age * age / 2);

    const float width =
        dice.roll(emitter.size) * mix(1, emitter.endScale, progress) * std::min(age / growingSeconds, 1.0f);
    const float spin = dice.roll(emitter.spin);
    const Vec2 right = Vec2::atAngle(spin * (age + 1));
    const float flatness = std::cos(radians(dice.roll(emitter.tumble) * age));
    if (!emitter.colors.empty())
        tint = tint * emitter.colors[static_cast<size_t>(dice.roll({0, 1000})) % emitter.colors.size()];

    // The opacity factor is 1 or more until progress 2/3, then falls to 0; at 5/6 it is 0.5.
    const Painter::Scope scope(
        painter, {right, Vec2{-right.y, right.x} * flatness, birthplace + velocity * coasted - Vec2{0, fallen}},
        (1 - progress) / fadingShare);
    painter.setAdditive(emitter.additive);
    painter.image(region, Rect::around({}, {width, width * region.pixels.y / region.pixels.x}), tint);
}

} // namespace

void Particles::play() {
    stop();
    startTime = Timeline::instance().now();
    seed = static_cast<unsigned>(std::fmod(startTime * 1000, 1e6) + std::abs(worldPosition().x));
    // The tween changes nothing; it keeps frames coming while there is something to see.
    clock = tween().value(0, 1, emitter.spawnSeconds + emitter.life.high, [](float) {});
}

// `looping` is set after `play`, whose `stop` clears it.
void Particles::playLooping() {
    play();
    clock.cancel();
    looping = true;
    clock = tween().value(0, 1, 1, [](float) {}).loop();
}

void Particles::stop() {
    clock.cancel();
    looping = false;
}

void Particles::paint(Painter& painter) const {
    if (!playing() || !emitter.sprite)
        return;
    SpriteLibrary& sprites = Graphics::instance().sprites;
    const SpriteSource& source = sprites.source(emitter.sprite);
    if (source.size.x <= 0)
        return;
    const Region& region = sprites.region(source, painter.density() * emitter.size.high / source.size.x);
    const auto time = static_cast<float>(Timeline::instance().now() - startTime);
    // No particle outlives the period, so each index can be reborn once per period. With 20
    // particles and a period of 1, index 5 starts 0.25 late; at time 2.5 its age is 2.25, which is
    // round 2 at age 0.25.
    const float period = std::max(emitter.spawnSeconds, emitter.life.high);
    for (int i = 0; i < emitter.count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(emitter.count);
        const float age = time - share * (looping ? period : emitter.spawnSeconds);
        const float round = looping && age > 0 ? std::floor(age / period) : 0;
        // The round is part of the seed, so a reborn particle gets new values.
        const Dice dice((uint64_t{seed} << 32) + (static_cast<uint64_t>(round) << 16) + i + 1);
        paintParticle(painter, emitter, region, color(), dice, age - round * period);
    }
}

} // namespace zentiq::engine
