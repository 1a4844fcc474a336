/*
 * Composes each sound effect in memory as a clip with a name, a peak and a track. The helpers
 * layer notes, runs, gliding tones and filtered noise, and add the room last, since room() echoes
 * only what is already laid. effects() gathers the fixed clips, appends the numbered merge and
 * pick-up ones and trims them all. Gains balance the layers within a track, while the clip's peak
 * sets the final loudness.
 */
#include "sounds/score.h"

namespace zentiq::synth {
namespace {

// Peaks rather than gains: save() scales a track until its loudest sample reaches this, so
// doubling every gain inside a track changes nothing in the file, while loud comes out at twice
// the amplitude of quiet.
constexpr double quiet = 0.16;
constexpr double normal = 0.24;
constexpr double loud = 0.32;

// Merges climb the pentatonic scale, so a cascade plays a tune.
constexpr std::array mergePitches{C5, D5, E5, G5, A5, C6, A5, G5};
// The index ends up in the clip's name, here pick_up_0 to pick_up_3, so reordering the pitches
// changes what each file sounds like.
constexpr std::array pickUpPitches{G4, A4, C5, A4};

Track pickUp(Pitch pitch) {
    return Track().note(woodBlock, pitch).note(marimba, pitch, 0, 0.3);
}

Track merge(Pitch pitch) {
    return Track()
        .tone({.length = 0.06, .fromHz = 220, .toHz = 660, .gain = 0.6})
        .note(marimba, pitch, 0.015)
        .note(bell, pitch, 0.015, 0.3)
        .room(0.25);
}

// The marimba climbs at 0, 0.09, 0.18 and 0.27 s, then a step of 0 strikes the three piano notes
// together at 0.4 s.
Track fanfare() {
    return Track()
        .run(marimba, {G4, C5, E5, G5}, 0.09)
        .run(bell, {E5, G5, C6}, 0.01, 0.4, 0.7)
        .run(piano, {C3, G3, E4}, 0, 0.4, 0.5)
        .run(bell, {E6, G6, C7}, 0.07, 0.62, 0.25)
        .room(0.4);
}

Track confetti() {
    return Track()
        .tone({.length = 0.09, .fromHz = 420, .toHz = 110})
        .noise({.length = 0.35, .fromHz = 3200, .toHz = 1600, .gain = 0.5})
        .run(bell, {G6, E6, C7, A6, E6, G6, D6, C6}, 0.06, 0.08, 0.22)
        .room(0.4);
}

Track smash() {
    return Track()
        .tone({.length = 0.16, .fromHz = 260, .toHz = 70})
        .noise({.length = 0.2, .fromHz = 2400, .toHz = 700, .gain = 1.1})
        .run(woodBlock, {A5, E5, G5, C5}, 0.045, 0.04, 0.3)
        .room(0.2);
}

// The lower its band lies, the less of the hiss the filter lets through, so the deep noise needs a
// far higher gain than the short bright one.
Track bomb() {
    return Track()
        .tone({.length = 0.6, .fromHz = 150, .toHz = 38})
        .noise({.length = 0.8, .fromHz = 900, .toHz = 90, .gain = 3})
        .noise({.length = 0.12, .fromHz = 2500, .toHz = 900, .gain = 0.7})
        .room(0.3);
}

Track shuffle() {
    return Track()
        .noise({.length = 0.55, .fromHz = 500, .toHz = 2600, .gain = 1.2, .attack = 0.2})
        .run(woodBlock, {C5, G5, D5, A5, E5, C6, G5, D6}, 0.055, 0, 0.8)
        .note(marimba, C6, 0.46, 0.7)
        .room(0.25);
}

/// A whoosh that lands on two notes.
Track liftOff(Pitch first, Pitch second) {
    return Track()
        .noise({.length = 0.26, .fromHz = 600, .toHz = 3000, .gain = 0.8, .attack = 0.12})
        .tone({.length = 0.2, .fromHz = 262, .toHz = 784, .gain = 0.6, .attack = 0.05})
        .run(bell, {first, second}, 0.1, 0.14)
        .room(0.35);
}

/// Notes that tumble down into a puff.
Track vanish(std::initializer_list<Pitch> pitches) {
    return Track()
        .run(marimba, pitches, 0.075)
        .noise({.length = 0.45, .fromHz = 2200, .toHz = 350, .gain = 0.7, .attack = 0.1})
        .room(0.3);
}

} // namespace

// Each name becomes a file name in main(), so a repeated one would overwrite the earlier clip's
// file.
std::vector<Clip> effects() {
    std::vector<Clip> clips{
        {"click", quiet, Track().note(woodBlock, G5).note(woodBlock, C5, 0, 0.5)},
        {"place", normal, Track().tone({.length = 0.09, .fromHz = 262, .toHz = 131}).note(woodBlock, C4, 0, 0.7)},
        {"power_up", normal, Track().run(marimba, {G5, D6}, 0.055).room(0.2)},
        {"game_open", normal, Track().run(marimba, {C4, G4, C5, E5}, 0.08).note(bell, G5, 0.32, 0.8).room(0.4)},
        {"game_over", normal, Track().run(piano, {E5, C5, A4}, 0.2).run(piano, {A2, E3, C4, E4}, 0.03, 0.62, 0.6)},
        {"out_of_moves", normal, Track().run(bell, {A4, G4, D4}, 0.16).note(piano, G3, 0.32, 0.5).room(0.3)},
        {"board_alert", quiet, Track().run(marimba, {A4, F4, Rest, A4, F4}, 0.11).room(0.2)},
        {"praise", normal, Track().run(bell, {E5, G5, C6, E6}, 0.06).room(0.4)},
        {"combo", normal, Track().run(marimba, {G5, A5, C6, D6, E6}, 0.045).room(0.3)},
        {"reward", normal, Track().run(bell, {C5, G5, E5, C6}, 0.1).note(piano, C4, 0.3, 0.5).room(0.4)},
        {"collect", quiet, Track().run(bell, {C6, D6, E6, G6, A6, C7}, 0.083).room(0.3)},
        {"ad_break", quiet, Track().run(bell, {G5, E5}, 0.18).room(0.4)},
        {"block_added", normal, Track().run(marimba, {F4, A4, C5}, 0.08).run(bell, {G5, C6}, 0.12, 0.24).room(0.4)},
        {"block_eliminated", normal, vanish({G5, E5, C5})},
        {"blocks_removed", normal, vanish({A5, G5, E5, D5, C5})},
        {"double_up", normal, liftOff(C5, C6)},
        {"times2", normal, liftOff(G5, E6)},
        {"new_block", loud, fanfare()},
        {"confetti", normal, confetti()},
        {"smash", loud, smash()},
        {"shuffle", normal, shuffle()},
        {"bomb", loud, bomb()},
    };
    for (size_t i = 0; i < mergePitches.size(); ++i)
        clips.push_back({"merge_" + std::to_string(i), normal, merge(mergePitches[i])});
    for (size_t i = 0; i < pickUpPitches.size(); ++i)
        clips.push_back({"pick_up_" + std::to_string(i), quiet, pickUp(pickUpPitches[i])});

    // Runs once the numbered clips are in, so that they are trimmed too, and after each room(),
    // whose added second would otherwise stay in the file as a fading tail.
    for (Clip& clip : clips)
        clip.track.trim();
    return clips;
}

} // namespace zentiq::synth
