/*
 * Builds the looping music from a table of twelve bars, each a chord and eight melody slots.
 * music() lays the bars end to end on one track through play(), which adds bass, pad, arpeggio,
 * melody and soft noise. Notes may ring past their bar and even past the last one, as the final
 * loop() folds that tail onto the start.
 */
#include "sounds/score.h"

namespace zentiq::synth {
namespace {

// At 84 beats a minute an eighth lasts about 0.357 s, so a bar takes 2.86 s and the twelve bars
// about 34 s.
constexpr double eighth = 60.0 / 84 / 2;
constexpr size_t eighthsPerBar = 8;
constexpr double barLength = eighth * eighthsPerBar;
constexpr double swing = 0.12 * eighth;

struct Chord {
    Pitch root;
    std::array<Pitch, 4> notes;
};

constexpr Chord cMajor7{C3, {G3, B3, E4, G4}};
constexpr Chord aMinor7{A2, {G3, C4, E4, A4}};
constexpr Chord fMajor7{F2, {A3, C4, E4, A4}};
constexpr Chord gSixth{G2, {G3, B3, D4, E4}};
constexpr Chord eMinor7{E3, {G3, B3, D4, G4}};
constexpr Chord dMinor7{D3, {A3, C4, F4, A4}};

struct Bar {
    Chord chord;
    std::array<Pitch, eighthsPerBar> melody;
};

constexpr std::array<Bar, 12> bars{{
    {cMajor7, {E5, Rest, Rest, G5, Rest, Rest, D5, Rest}},
    {aMinor7, {C5, Rest, Rest, Rest, Rest, Rest, A4, C5}},
    {fMajor7, {E5, Rest, Rest, C5, Rest, Rest, A4, Rest}},
    {gSixth, {D5, Rest, Rest, Rest, Rest, Rest, Rest, Rest}},
    {cMajor7, {E5, Rest, Rest, G5, Rest, Rest, A5, Rest}},
    {aMinor7, {G5, Rest, E5, Rest, Rest, Rest, D5, E5}},
    {dMinor7, {D5, Rest, Rest, C5, Rest, Rest, A4, Rest}},
    {gSixth, {G4, Rest, Rest, Rest, Rest, Rest, Rest, Rest}},
    {fMajor7, {Rest, Rest, A4, C5, E5, Rest, G5, Rest}},
    {eMinor7, {E5, Rest, Rest, D5, Rest, Rest, Rest, Rest}},
    {dMinor7, {Rest, Rest, A4, C5, D5, Rest, E5, Rest}},
    {gSixth, {D5, Rest, Rest, Rest, Rest, Rest, Rest, Rest}},
}};

/// Which of the chord's notes each eighth plays.
constexpr std::array<size_t, eighthsPerBar> arpeggio{0, 1, 2, 3, 1, 2, 3, 2};

void play(Track& track, const Bar& bar, double start) {
    // The second bass note falls on the sixth eighth, an off-beat, so it takes the swing too and
    // lands together with the marimba.
    track.note(bass, bar.chord.root, start, 0.6).note(bass, bar.chord.root, start + 5 * eighth + swing, 0.3);
    for (const Pitch pitch : bar.chord.notes)
        track.note(pad, pitch, start, 0.11);

    for (size_t step = 0; step < eighthsPerBar; ++step) {
        const bool offBeat = step % 2 == 1;
        const double at = start + static_cast<double>(step) * eighth + (offBeat ? swing : 0);
        track.note(marimba, bar.chord.notes[arpeggio[step]], at, offBeat ? 0.16 : 0.24);
        // A Rest in the melody needs no test here, because note() lays nothing for it.
        track.note(piano, bar.melody[step], at, 0.42);
        if (offBeat)
            track.noise({.at = at, .length = 0.07, .fromHz = 5500, .toHz = 5000, .gain = 0.025, .attack = 0.015});
    }
}

} // namespace

Clip music() {
    Track track;
    double length = 0;
    for (const Bar& bar : bars) {
        play(track, bar, length);
        length += barLength;
    }
    // The room comes before the loop, so that echoes running past the end are folded back as well.
    return {"music", 0.16, track.room(0.5).loop(length)};
}

} // namespace zentiq::synth
