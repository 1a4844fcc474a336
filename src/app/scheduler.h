#pragma once

#include "app/common.h"

namespace zentiq {

struct SchedulerEvents {
    Callback<> action;
    double intervalInSec = 0;
    /// When the action last ran, or was registered.
    DateTime secCount;
    bool repeat = false;
    bool removeIt = false;
};

/// Runs actions after a number of wall-clock seconds, in passes a second apart. An entry ends with its action's owner,
/// and one that throws never runs again.
class SchedulerManager : public Owner, public Instance<SchedulerManager> {
public:
    SchedulerManager();

    static void addNewEvent(Callback<> action, double interval, bool repeatIt);

private:
    void passIfDue();
    void runIfDue(size_t index);
    void planWakeUp();

    std::vector<SchedulerEvents> schedulerEventsList;
    /// In game time.
    double nextPass = 0;
    Task wakeUp;
};

} // namespace zentiq
