/*
 * Hands out voice numbers, announces each clip as it starts and remembers clip lengths. Calls that
 * make or change sound go on to the speaker when there is one and otherwise do nothing. Numbering,
 * the signal and the lengths do not depend on it.
 */
#include "engine/audio/audio.h"

#include "engine/audio/speaker.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace zentiq::engine {
namespace {

constexpr double quietSpell = 10;
constexpr double wavHeaderBytes = 44;
constexpr double bytesPerSecond = Audio::sampleRate * 2;

std::filesystem::path fileOf(std::string_view clip) {
    return assets::path("sounds/" + std::string(clip) + ".wav");
}

// The size alone gives the length: a file of 176,444 bytes is 44 of header and 176,400 of samples,
// which at 88,200 bytes a second last 2 seconds.
double measure(std::string_view clip) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(fileOf(clip), error);
    if (error) {
        log::warning("The sound {} is missing", clip);
        return 0;
    }
    return (static_cast<double>(bytes) - wavHeaderBytes) / bytesPerSecond;
}

} // namespace

Audio::Audio() = default;
// Defined here because the header only declares `Speaker`, and deleting it needs the full type.
Audio::~Audio() = default;

void Audio::useSpeaker() {
    speaker = std::make_unique<Speaker>(sampleRate, quietSpell);
}

void Audio::stopSpeaker() {
    speaker.reset();
}

void Audio::setPaused(bool paused) {
    if (speaker)
        speaker->setPaused(paused);
}

int Audio::startVoice(std::string_view clip, float volume, bool loop) {
    const int voice = ++lastVoice;
    if (speaker)
        speaker->play(voice, fileOf(clip).string(), volume, loop);
    played.emit(clip, volume);
    return voice;
}

void Audio::stopVoice(int voice) {
    if (speaker)
        speaker->fadeOut(voice);
}

void Audio::setVoiceVolume(int voice, float volume) {
    if (speaker)
        speaker->setVolume(voice, volume);
}

double Audio::lengthOf(std::string_view clip) {
    auto known = lengths.find(clip);
    // A missing clip's 0 is kept as well, so its warning is logged once.
    if (known == lengths.end())
        known = lengths.emplace(clip, measure(clip)).first;
    return known->second;
}

} // namespace zentiq::engine
