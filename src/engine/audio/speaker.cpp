#include "engine/audio/speaker.h"

#include "engine/audio/mixer.h"
#include "engine/base/faults.h"
#include "engine/base/main_queue.h"

#include <SDL.h>

#include <chrono>
#include <exception>
#include <future>

namespace zentiq::engine {

Speaker::Speaker(int sampleRate, double quietSeconds)
    : quiet(quietSeconds), worker([this, sampleRate](const std::stop_token& stop) { run(stop, sampleRate); }) {}

// The worker goes first, as the last member, and closes the device as it ends.
Speaker::~Speaker() = default;

void Speaker::play(int voice, const std::string& file, float volume, bool loop) {
    send([=](Mixer& mixer) { mixer.play(voice, file, volume, loop); });
}

void Speaker::fadeOut(int voice) {
    send([=](Mixer& mixer) { mixer.fadeOut(voice); });
}

void Speaker::setVolume(int voice, float volume) {
    send([=](Mixer& mixer) { mixer.setVolume(voice, volume); });
}

void Speaker::setPaused(bool paused) {
    send([=](Mixer& mixer) { mixer.setPaused(paused); });
}

bool Speaker::isSounding() {
    return ask([](const Mixer& mixer) { return mixer.isSounding(); });
}

bool Speaker::isOpen() {
    return ask([](const Mixer& mixer) { return mixer.isOpen(); });
}

void Speaker::send(Command command) {
    {
        const std::scoped_lock lock(mutex);
        commands.push_back(std::move(command));
    }
    wake.notify_one();
}

bool Speaker::ask(const std::function<bool(const Mixer&)>& question) {
    std::promise<bool> answer;
    std::future<bool> answered = answer.get_future();
    send([&](Mixer& mixer) { answer.set_value(question(mixer)); });
    return answered.get();
}

void Speaker::run(const std::stop_token& stop, int sampleRate) {
    // SDL keeps data for each thread, its last error among it, until a thread that it did not make says it is done.
    const struct TlsCleanup {
        ~TlsCleanup() { SDL_TLSCleanup(); }
    } tlsCleanup;
    Mixer mixer(sampleRate);
    // The spell runs from the last moment anything was heard, or from the opening.
    Clock::time_point closeAt = Clock::time_point::max();
    while (!stop.stop_requested()) {
        std::optional<Command> command = next(stop, closeAt);
        try {
            if (command)
                (*command)(mixer);
            else if (!mixer.isSounding())
                mixer.close();
        } catch (...) {
            // Faults are told on the main thread, where the game keeps them.
            MainQueue::instance().post(Callback<>::unowned(
                [failure = std::current_exception()] { guarded([&] { std::rethrow_exception(failure); }); }));
        }
        if (!mixer.isOpen())
            closeAt = Clock::time_point::max();
        else if (mixer.isSounding() || closeAt == Clock::time_point::max())
            closeAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(quiet);
    }
}

std::optional<Speaker::Command> Speaker::next(const std::stop_token& stop, Clock::time_point closeAt) {
    std::unique_lock lock(mutex);
    const auto waiting = [this] { return !commands.empty(); };
    // A closed device has nothing to give back, so it waits for as long as it takes.
    if (closeAt == Clock::time_point::max() ? !wake.wait(lock, stop, waiting)
                                            : !wake.wait_until(lock, stop, closeAt, waiting))
        return std::nullopt;
    Command command = std::move(commands.front());
    commands.pop_front();
    return command;
}

} // namespace zentiq::engine
