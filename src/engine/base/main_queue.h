#pragma once

#include "engine/base/callback.h"
#include "engine/base/instance.h"

#include <mutex>
#include <vector>

namespace zentiq::engine {

/// Carries notices from other threads to the main thread, which runs them in order at the start of its next frame.
class MainQueue : public Instance<MainQueue> {
public:
    /// Safe from any thread, provided the callback was made on the main thread or its owner is not being renewed.
    void post(Callback<> notice);
    void drain();

    /// `wake` is called by the posting thread, to end the main loop's sleep.
    void setWaker(std::function<void()> wake);
    bool empty() const;

private:
    mutable std::mutex mutex;
    std::vector<Callback<>> notices;
    std::function<void()> waker;
};

} // namespace zentiq::engine
