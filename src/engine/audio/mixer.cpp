#include "engine/audio/mixer.h"

#include "engine/base/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace zentiq::engine {
namespace {

constexpr int bufferSamples = 512;
constexpr int channelCount = 16;
constexpr int allChannels = -1;
// A wave that is cut off at once clicks.
constexpr int fadeMilliseconds = 60;

int toMixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

} // namespace

bool Mixer::open() {
    if (state != State::Closed)
        return state == State::Open;

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, 0) == 0) {
            Mix_AllocateChannels(channelCount);
            state = State::Open;
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log::info("No sound: {}", SDL_GetError());
    state = State::Unavailable;
    return false;
}

void Mixer::close() {
    if (state != State::Open)
        return;
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state = State::Closed;
}

Mix_Chunk* Mixer::load(const std::string& file) {
    auto known = chunks.find(file);
    if (known == chunks.end())
        known = chunks.emplace(file, Chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk)).first;
    return known->second.get();
}

bool Mixer::play(int voice, const std::string& file, float volume, bool loop) {
    if (!open())
        return false;

    Mix_Chunk* chunk = load(file);
    const int channel = Mix_GroupAvailable(allChannels);
    // An effect held through a pause would come out of nowhere afterwards.
    if (chunk && channel >= 0 && (loop || !paused)) {
        // The voice's number tags its channel, so a late stop cannot hit the channel's next sound.
        Mix_GroupChannel(channel, voice);
        Mix_Volume(channel, toMixerVolume(volume));
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        if (paused)
            Mix_Pause(channel);
    }
    return true;
}

void Mixer::fadeOut(int voice) {
    if (state == State::Open)
        Mix_FadeOutGroup(voice, fadeMilliseconds);
}

void Mixer::setVolume(int voice, float volume) {
    if (const int channel = state == State::Open ? Mix_GroupOldest(voice) : -1; channel >= 0)
        Mix_Volume(channel, toMixerVolume(volume));
}

void Mixer::setPaused(bool newPaused) {
    paused = newPaused;
    if (state == State::Open)
        (paused ? Mix_Pause : Mix_Resume)(allChannels);
}

bool Mixer::isSounding() const {
    return state == State::Open && Mix_Playing(allChannels) > 0;
}

} // namespace zentiq::engine
