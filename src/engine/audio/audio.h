#pragma once

#include "engine/base/instance.h"
#include "engine/base/signal.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zentiq::engine {

class Speaker;

/// The clips in assets/sounds and the way to the speaker; `AudioSource` is what plays them. It is silent until
/// `useSpeaker`, so tests and the driver never touch a sound card.
class Audio : public Instance<Audio> {
public:
    /// Every clip is a 16-bit mono WAV file at this rate.
    static constexpr int sampleRate = 44100;

    Audio();
    ~Audio();

    /// The device itself is opened by the first sound, and closed again after a quiet spell.
    void useSpeaker();
    void stopSpeaker();
    /// Holds every voice where it is, for while the game is in the background.
    void setPaused(bool paused);

    /// Returns the new voice's number, which is never 0.
    int startVoice(std::string_view clip, float volume, bool loop);
    void stopVoice(int voice);
    void setVoiceVolume(int voice, float volume);
    /// In seconds; 0 when the clip is missing.
    double lengthOf(std::string_view clip);

    /// The name and volume of each clip as it starts.
    Signal<std::string_view, float> played;

private:
    std::unique_ptr<Speaker> speaker;
    std::map<std::string, double, std::less<>> lengths;
    int lastVoice = 0;
};

/// The speaker, for as long as it lives. The speaker's thread sets SDL's sound up and takes it down, which must not
/// overlap the main thread doing the same for the window: made after the window, it goes before it.
class SpeakerInUse {
public:
    SpeakerInUse() { Audio::instance().useSpeaker(); }
    ~SpeakerInUse() { Audio::instance().stopSpeaker(); }
    SpeakerInUse(const SpeakerInUse&) = delete;
    SpeakerInUse& operator=(const SpeakerInUse&) = delete;
};

} // namespace zentiq::engine
