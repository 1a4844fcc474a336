/*
 * Synthesises mono sound as floating-point samples and writes it as 16-bit WAV. note(), tone() and
 * noise() describe a wave as a function of time, and mix() adds it to the samples, lengthening
 * them as needed. room(), trim() and loop() then rework everything laid so far, so their order
 * matters. Levels are free to exceed 1 until save() scales the loudest sample to the wanted peak.
 */
#include "sounds/track.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace zentiq::synth {
namespace {

constexpr int sampleRate = 44100;
constexpr double turn = 2 * std::numbers::pi;
// A partial is cut off after seven decay times, when it is down to exp(-7), about 0.1% of its
// start, so the cut makes no click.
constexpr double decaysToSilence = 7;
constexpr double inaudible = 0.008;
constexpr double fadeOutSeconds = 0.02;

// Delays with no common factor, so that the echoes never pile up into a pitch.
constexpr std::array<size_t, 6> echoDelays{1117, 1277, 1423, 1559, 1741, 1949};
// Has to stay below 1 for the echoes to die away. The longest delay fits about 22 times into the
// added second, which leaves under 0.1% of an echo.
constexpr double echoFeedback = 0.72;
constexpr double echoDamping = 0.45;
constexpr double echoSeconds = 1;

size_t toSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

double frequencyOf(Pitch pitch) {
    return 440 * std::exp2((pitch - A4) / 12.0);
}

double rise(double time, double attack) {
    // Testing the time first also keeps an attack of 0 from dividing by zero.
    return time >= attack ? 1 : (1 - std::cos(turn / 2 * time / attack)) / 2;
}

double frequencyAt(const Glide& glide, double time) {
    // Equal times give equal ratios, as pitch is heard: from 220 to 660 Hz the middle is 381 Hz,
    // not 440. Both ends must be above zero.
    return glide.fromHz * std::pow(glide.toHz / glide.fromHz, time / glide.length);
}

double levelAt(const Glide& glide, double time) {
    return glide.gain * rise(time, glide.attack) * std::pow(1 - time / glide.length, 2);
}

void putLittleEndian(std::ostream& out, size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>(value >> 8 * i));
}

void putWavHeader(std::ostream& out, size_t dataBytes) {
    out << "RIFF";
    // The size counts what follows this field: 36 more header bytes, then the samples.
    putLittleEndian(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    putLittleEndian(out, 16, 4); // size of this chunk
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // channels
    putLittleEndian(out, sampleRate, 4);
    putLittleEndian(out, sampleRate * 2, 4); // bytes per second
    putLittleEndian(out, 2, 2);              // bytes per sample
    putLittleEndian(out, 16, 2);             // bits per sample
    out << "data";
    putLittleEndian(out, dataBytes, 4);
}

} // namespace

// Calls the wave once per sample in order of time, counted from the sound's own start, so a wave
// may carry state such as a phase from one call to the next.
template <class Wave>
void Track::mix(double at, double length, Wave wave) {
    const size_t first = toSamples(at);
    const size_t count = toSamples(length);
    samples.resize(std::max(samples.size(), first + count));
    for (size_t i = 0; i < count; ++i)
        samples[first + i] += wave(static_cast<double>(i) / sampleRate);
}

Track& Track::note(const Instrument& instrument, Pitch pitch, double at, double gain) {
    for (const Partial& partial : instrument.partials) {
        // Unused slots of an instrument have gain 0 but a default decay of 1, so laying them would
        // lengthen the track to 7 s of silence.
        if (pitch == Rest || partial.gain == 0)
            continue;
        const double hz = frequencyOf(pitch) * partial.ratio;
        mix(at, partial.decay * decaysToSilence, [&](double time) {
            const double level = gain * partial.gain * rise(time, instrument.attack) * std::exp(-time / partial.decay);
            return level * std::sin(turn * hz * time);
        });
    }
    return *this;
}

Track& Track::run(const Instrument& instrument, std::initializer_list<Pitch> pitches, double step, double at,
                  double gain) {
    for (const Pitch pitch : pitches) {
        note(instrument, pitch, at, gain);
        at += step;
    }
    return *this;
}

Track& Track::tone(const Glide& glide) {
    mix(glide.at, glide.length, [&glide, phase = 0.0](double time) mutable {
        // The phase is summed step by step because the frequency changes; multiplying the current
        // frequency by the time would bend the glide away from its course.
        phase += turn * frequencyAt(glide, time) / sampleRate;
        return levelAt(glide, time) * std::sin(phase);
    });
    return *this;
}

Track& Track::noise(const Glide& glide) {
    // A state-variable filter: `band` is its band-pass output.
    mix(glide.at, glide.length, [&, low = 0.0, band = 0.0](double time) mutable {
        // The generator starts from its default seed in every track, so each build makes the same
        // noise.
        const double hiss = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        const double tuning = 2 * std::sin(turn / 2 * frequencyAt(glide, time) / sampleRate);
        low += tuning * band;
        band += tuning * (hiss - low - band / 2);
        return levelAt(glide, time) * band;
    });
    return *this;
}

Track& Track::room(double amount) {
    samples.resize(samples.size() + toSamples(echoSeconds));
    // Each delay line is fed from this copy, so that it does not echo the other lines' output.
    const std::vector<double> dry = samples;
    for (const size_t delay : echoDelays) {
        std::vector<double> line(delay);
        double dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // The slot still holds what was stored `delay` samples ago, so it must be read before
            // it is overwritten below.
            double& echo = line[i % delay];
            samples[i] += echo * amount / echoDelays.size();
            // Mixes in the previous value, which takes off some treble on each trip round the
            // line, so later echoes sound duller.
            dulled = std::lerp(echo, dulled, echoDamping);
            echo = dry[i] + dulled * echoFeedback;
        }
    }
    return *this;
}

Track& Track::trim() {
    const double floor = loudest() * inaudible;
    while (!samples.empty() && std::abs(samples.back()) < floor)
        samples.pop_back();

    const size_t fade = std::min(samples.size(), toSamples(fadeOutSeconds));
    // Counts back from the end, so the very last sample becomes exactly 0.
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    return *this;
}

Track& Track::loop(double length) {
    const size_t count = toSamples(length);
    // The modulo lets a tail longer than the loop wrap round several times; a track shorter than
    // the loop is padded with silence by the resize.
    for (size_t i = count; i < samples.size(); ++i)
        samples[i % count] += samples[i];
    samples.resize(count);
    return *this;
}

double Track::loudest() const {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

void Track::save(const std::filesystem::path& file, double peak) const {
    std::ofstream out;
    // Set before opening, so that a file that cannot be opened throws as well.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(file, std::ios::binary);

    putWavHeader(out, samples.size() * 2);
    const double scale = peak * INT16_MAX / loudest();
    // A negative sample wraps round in the cast, and its low two bytes are the two's complement
    // that WAV expects: -2 is written as FE FF.
    for (const double sample : samples)
        putLittleEndian(out, static_cast<size_t>(std::lround(sample * scale)), 2);
    // Closed by hand because a failure in the last flush throws here, while the destructor would
    // swallow it.
    out.close();
}

} // namespace zentiq::synth
