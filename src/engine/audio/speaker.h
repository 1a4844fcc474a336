#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace zentiq::engine {

class Mixer;

/// The mixer on a thread of its own. Loading the sound library for the first sound, and opening the device again
/// after a quiet spell, each take longer than a frame; here they only delay that sound. After a quiet spell the
/// device is given back, since an open one mixes silence all the time.
class Speaker {
public:
    Speaker(int sampleRate, double quietSeconds);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void play(int voice, const std::string& file, float volume, bool loop);
    void fadeOut(int voice);
    void setVolume(int voice, float volume);
    void setPaused(bool paused);

    /// Each waits for what was asked before it.
    bool isSounding();
    bool isOpen();

private:
    using Command = std::function<void(Mixer&)>;
    using Clock = std::chrono::steady_clock;

    void send(Command command);
    bool ask(const std::function<bool(const Mixer&)>& question);
    void run(const std::stop_token& stop, int sampleRate);
    /// The next command, or none once it is time to give the device back, or the speaker is going.
    std::optional<Command> next(const std::stop_token& stop, Clock::time_point closeAt);

    std::chrono::duration<double> quiet;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Command> commands;
    std::jthread worker;
};

} // namespace zentiq::engine
