#pragma once

#include <string_view>

namespace zentiq::engine {

/// Plays one clip at a time: playing again replaces what it was playing. A clip is named by a literal, after its
/// file in assets/sounds.
class AudioSource {
public:
    enum class Repeat { Once, Forever };

    explicit AudioSource(std::string_view clip = {}, Repeat repeat = Repeat::Once) : clip(clip), repeat(repeat) {}

    void play();
    void play(std::string_view newClip);
    void stop();
    /// By game time, so the answer is the same with and without a sound card.
    bool isPlaying() const;

    float volume() const { return volume_; }
    /// From 0 to 1.
    void setVolume(float volume);

private:
    std::string_view clip;
    Repeat repeat;
    float volume_ = 1;
    int voice = 0;
    double endTime = 0;
};

} // namespace zentiq::engine
