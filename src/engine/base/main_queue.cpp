/*
 * Passes callbacks from posting threads to the draining one through a vector guarded by a mutex.
 */
#include "engine/base/main_queue.h"

#include "engine/base/faults.h"

namespace zentiq::engine {

void MainQueue::post(Callback<> notice) {
    const std::scoped_lock lock(mutex);
    notices.push_back(std::move(notice));
    if (waker)
        waker();
}

void MainQueue::drain() {
    // Swapped out so that notices run without the lock: one that posts again does not deadlock,
    // and its new notice waits for the next drain.
    std::vector<Callback<>> due;
    {
        const std::scoped_lock lock(mutex);
        due.swap(notices);
    }
    for (const Callback<>& notice : due)
        guarded(notice);
}

void MainQueue::setWaker(std::function<void()> wake) {
    const std::scoped_lock lock(mutex);
    waker = std::move(wake);
}

bool MainQueue::empty() const {
    const std::scoped_lock lock(mutex);
    return notices.empty();
}

} // namespace zentiq::engine
