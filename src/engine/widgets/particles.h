#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

#include <span>

namespace zentiq::engine {

struct Range {
    float low = 0;
    float high = 0;
};

/// Describes one burst. Each particle draws its own value from every range.
struct Emitter {
    Sprite sprite;
    int count = 20;
    /// The particles are born evenly over this time; 0 is all at once.
    float spawnSeconds = 0;
    /// The box around the node's origin that they are born in.
    Vec2 area;
    Range life{0.6f, 1};
    Range speed{200, 500};
    /// Degrees anticlockwise from the right.
    Range direction{0, 360};
    Range size{20, 40};
    /// Degrees a second: about the centre, and tumbling over as a scrap of paper does.
    Range spin;
    Range tumble;
    float gravity = 0;
    /// How quickly they lose speed, per second.
    float drag = 0;
    float endScale = 1;
    /// One is picked for each particle and multiplied by the node's colour. The list must outlive the node.
    std::span<const Color> colors;
    bool additive = false;
};

/// Plays bursts of particles in its own space. They fade out over the last third of their life.
class Particles : public Node {
public:
    explicit Particles(const Emitter& emitter) : emitter(emitter) {}

    /// Starts a burst, in place of one still running.
    void play();
    /// Bursts follow each other without a gap until `stop`.
    void playLooping();
    void stop();
    bool playing() const { return clock.running(); }

    Emitter emitter;

protected:
    void paint(Painter& painter) const override;

private:
    Task clock;
    double startTime = 0;
    unsigned seed = 0;
    bool looping = false;
};

} // namespace zentiq::engine
