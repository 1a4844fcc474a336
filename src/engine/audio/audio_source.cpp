/*
 * Starts and stops voices through `Audio`, and judges whether one is still playing purely by
 * comparing `endTime` with the game's timeline.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/time/timeline.h"

#include <algorithm>

namespace zentiq::engine {

void AudioSource::play() {
    stop();
    Audio& audio = Audio::instance();
    const bool loop = repeat == Repeat::Forever;
    voice = audio.startVoice(clip, volume_, loop);
    // A 2-second clip started at time 5 ends at 7. A missing clip has length 0, so it counts as
    // finished at once.
    endTime = loop ? never : Timeline::instance().now() + audio.lengthOf(clip);
}

void AudioSource::play(std::string_view newClip) {
    clip = newClip;
    play();
}

void AudioSource::stop() {
    if (isPlaying())
        Audio::instance().stopVoice(voice);
    endTime = 0;
}

bool AudioSource::isPlaying() const {
    return Timeline::instance().now() < endTime;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (isPlaying())
        Audio::instance().setVoiceVolume(voice, volume_);
}

} // namespace zentiq::engine
