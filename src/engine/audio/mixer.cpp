/*
 * Plays voices on SDL_mixer channels, opening the device at the first `play` and keeping loaded
 * clips until `close`. A failed opening leaves the state at `Unavailable`, which `close` does not
 * reset, so it is logged once and not tried again.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/mixer_library.h"
#include "engine/base/log.h"

#include <SDL.h>

namespace zentiq::engine {
namespace {

constexpr int bufferSamples = 512;
constexpr int channelCount = 16;
constexpr int allChannels = -1;
// A wave that is cut off at once clicks.
constexpr int fadeMilliseconds = 60;

// Scales 0 to 1 onto SDL_mixer's 0 to 128, rounding down: 0.5 gives 64.
int toMixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

} // namespace

bool Mixer::open() {
    if (state != State::Closed)
        return state == State::Open;

    if (!mixer().loaded()) {
        log::info("No sound: SDL_mixer is missing");
        state = State::Unavailable;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (mixer().OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, 0) == 0) {
            mixer().AllocateChannels(channelCount);
            state = State::Open;
            return true;
        }
        // Undoes the successful initialisation above, since `close` does so only for an open
        // device.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log::info("No sound: {}", SDL_GetError());
    state = State::Unavailable;
    return false;
}

void Mixer::close() {
    if (state != State::Open)
        return;
    // Chunks are freed while the mixer is still open, because freeing one also halts any channel
    // playing it.
    chunks.clear();
    mixer().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state = State::Closed;
}

Mix_Chunk* Mixer::load(const std::string& file) {
    auto known = chunks.find(file);
    // A file that fails to load is remembered as null, so it is not read again until `close`
    // empties the map.
    if (known == chunks.end())
        known = chunks.emplace(file, Chunk(mixer().LoadWAV(file.c_str()), mixer().FreeChunk)).first;
    return known->second.get();
}

bool Mixer::play(int voice, const std::string& file, float volume, bool loop) {
    if (!open())
        return false;

    Mix_Chunk* chunk = load(file);
    // This is -1 when all 16 channels are busy; the sound is then dropped, yet `play` returns true
    // because the device is there.
    const int channel = mixer().GroupAvailable(allChannels);
    // An effect held through a pause would come out of nowhere afterwards.
    if (chunk && channel >= 0 && (loop || !paused)) {
        // The voice's number tags its channel, so a late stop cannot hit the channel's next sound.
        mixer().GroupChannel(channel, voice);
        mixer().Volume(channel, toMixerVolume(volume));
        mixer().PlayChannel(channel, chunk, loop ? -1 : 0);
        // A loop requested during a pause takes its channel now and waits there for the resume.
        if (paused)
            mixer().Pause(channel);
    }
    return true;
}

void Mixer::fadeOut(int voice) {
    if (state == State::Open)
        mixer().FadeOutGroup(voice, fadeMilliseconds);
}

void Mixer::setVolume(int voice, float volume) {
    // `GroupOldest` considers only playing channels, so a voice that has ended gives -1 and
    // nothing changes.
    if (const int channel = state == State::Open ? mixer().GroupOldest(voice) : -1; channel >= 0)
        mixer().Volume(channel, toMixerVolume(volume));
}

void Mixer::setPaused(bool newPaused) {
    // Kept even while the device is closed, since a later `play` consults it.
    paused = newPaused;
    if (state == State::Open)
        (paused ? mixer().Pause : mixer().Resume)(allChannels);
}

bool Mixer::isSounding() const {
    // `Playing` counts paused channels too, so a paused loop still counts as sounding.
    return state == State::Open && mixer().Playing(allChannels) > 0;
}

} // namespace zentiq::engine
