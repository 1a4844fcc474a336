/*
 * Hands callbacks over either on a second thread that the caller waits for, or on the main thread
 * after a delay.
 */
#include "platform/standin/notifier.h"

#include <future>

namespace zentiq::platform {

void Notifier::deliver(const std::function<void()>& notice) {
    // The wait lets a notice capture the caller's locals by reference, and get() rethrows what the
    // notice throws.
    std::async(std::launch::async, notice).get();
}

void Notifier::answer(const Manner& manner, std::function<void(bool)> answer) const {
    if (!manner.stalls)
        after(manner.delay, [answer = std::move(answer), fails = manner.fails] { answer(fails); });
}

} // namespace zentiq::platform
