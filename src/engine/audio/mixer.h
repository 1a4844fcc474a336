#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace zentiq::engine {

/// The sound card, through SDL_mixer. Without one it stays silent.
class Mixer {
public:
    explicit Mixer(int sampleRate) : sampleRate(sampleRate) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() { close(); }

    /// Opens the device and loads the file as needed. False when there is no device.
    bool play(int voice, const std::string& file, float volume, bool loop);
    void fadeOut(int voice);
    void setVolume(int voice, float volume);
    void setPaused(bool newPaused);
    bool isSounding() const;
    bool isOpen() const { return state == State::Open; }
    /// Gives back the device and the clips' memory until the next `play`.
    void close();

private:
    enum class State { Closed, Open, Unavailable };
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    bool open();
    Mix_Chunk* load(const std::string& file);

    int sampleRate;
    State state = State::Closed;
    bool paused = false;
    std::map<std::string, Chunk> chunks;
};

} // namespace zentiq::engine
