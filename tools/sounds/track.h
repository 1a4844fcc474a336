#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <vector>

namespace zentiq::synth {

/// MIDI note numbers. Everything is in C major, so no two sounds clash.
enum Pitch {
    // clang-format off
    Rest = 0,
    F2 = 41, G2 = 43, A2 = 45,
    C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
    C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83,
    C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93, C7 = 96,
    // clang-format on
};

struct Partial {
    double ratio = 0;
    double gain = 0;
    /// Seconds in which it falls to about a third.
    double decay = 1;
};

struct Instrument {
    double attack = 0;
    std::array<Partial, 4> partials;
};

inline constexpr Instrument woodBlock{0.001, {{{1, 1, 0.022}, {2, 0.25, 0.012}, {3.9, 0.1, 0.005}}}};
inline constexpr Instrument marimba{0.002, {{{1, 1, 0.11}, {2, 0.12, 0.07}, {4, 0.22, 0.025}, {9.2, 0.03, 0.008}}}};
inline constexpr Instrument bell{0.003, {{{1, 1, 0.24}, {2, 0.3, 0.15}, {3, 0.1, 0.08}, {5.4, 0.03, 0.03}}}};
inline constexpr Instrument piano{0.006, {{{1, 1, 0.55}, {2, 0.32, 0.35}, {3, 0.1, 0.2}, {4, 0.04, 0.1}}}};
inline constexpr Instrument bass{0.015, {{{1, 1, 0.6}, {2, 0.45, 0.45}, {3, 0.15, 0.25}}}};
inline constexpr Instrument pad{0.7, {{{1, 1, 1.3}, {1.004, 0.6, 1.3}, {2, 0.18, 1}, {2.994, 0.05, 0.8}}}};

/// A sound that moves from one frequency to another while it dies away.
struct Glide {
    double at = 0;
    double length = 0;
    double fromHz = 0;
    double toHz = 0;
    double gain = 1;
    double attack = 0.002;
};

/// A mono recording that sounds are laid into. Times are in seconds.
class Track {
public:
    Track& note(const Instrument& instrument, Pitch pitch, double at = 0, double gain = 1);
    /// One note after another, `step` apart.
    Track& run(const Instrument& instrument, std::initializer_list<Pitch> pitches, double step, double at = 0,
               double gain = 1);
    Track& tone(const Glide& glide);
    /// Noise in a band around the glide's frequency.
    Track& noise(const Glide& glide);
    /// The echo of a small hall.
    Track& room(double amount);

    /// Drops the inaudible tail and fades out what is left.
    Track& trim();
    /// Folds whatever rings on past `length` back onto the start, so that the track repeats without a seam.
    Track& loop(double length);
    /// Writes a WAV file whose loudest sample is `peak` of full scale.
    void save(const std::filesystem::path& file, double peak) const;

private:
    template <class Wave>
    void mix(double at, double length, Wave wave);
    double loudest() const;

    std::vector<double> samples;
    std::minstd_rand random;
};

} // namespace zentiq::synth
