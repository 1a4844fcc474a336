#include "app/scheduler.h"

#include "engine/base/faults.h"
#include "engine/time/timeline.h"

#include <algorithm>
#include <cmath>

namespace zentiq {

namespace {

/// Sixty frames must count as a second, whatever the rounding.
constexpr double tolerance = 1e-3;

double secondsLeft(const SchedulerEvents& event) {
    return event.intervalInSec - (now() - event.secCount).totalSeconds();
}

} // namespace

SchedulerManager::SchedulerManager() {
    // Frames that run anyway notice a wall clock that jumped. The game is woken only for a pass with work in it.
    everyFrame([this] { passIfDue(); });
}

void SchedulerManager::addNewEvent(Callback<> action, double interval, bool repeatIt) {
    instance().schedulerEventsList.push_back({std::move(action), interval, now(), repeatIt});
    instance().planWakeUp();
}

void SchedulerManager::passIfDue() {
    const double time = Timeline::instance().now() + tolerance;
    if (time < nextPass)
        return;
    nextPass = std::floor(time) + 1;

    // By index, because an action may add entries, which this pass examines too.
    for (size_t index = 0; index < schedulerEventsList.size(); ++index)
        runIfDue(index);
    std::erase_if(schedulerEventsList, [](const auto& event) { return event.removeIt || !event.action; });
    planWakeUp();
}

void SchedulerManager::runIfDue(size_t index) {
    if (secondsLeft(schedulerEventsList[index]) > 0)
        return;
    try {
        Callback(schedulerEventsList[index].action)();
    } catch (const std::exception& error) {
        log::error("exp: {}", error.what());
        Faults::reportCurrent();
        schedulerEventsList[index].repeat = false;
    }
    auto& event = schedulerEventsList[index];
    event.secCount = now();
    event.removeIt = !event.repeat;
}

void SchedulerManager::planWakeUp() {
    wakeUp.cancel();
    if (schedulerEventsList.empty())
        return;
    const double time = Timeline::instance().now();
    const double due = time + secondsLeft(*std::ranges::min_element(schedulerEventsList, {}, secondsLeft));
    wakeUp = after(std::max(nextPass, std::ceil(due - tolerance)) - time, [this] { passIfDue(); });
}

} // namespace zentiq
