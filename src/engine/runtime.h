#pragma once

#include "engine/audio/audio.h"
#include "engine/base/faults.h"
#include "engine/base/main_queue.h"
#include "engine/time/timeline.h"

namespace zentiq::engine {

/// What every service needs before there is anything to look at. It is made first and destroyed last.
struct Runtime {
    Faults faults;
    MainQueue mainQueue;
    Timeline timeline;
    Audio audio;
};

} // namespace zentiq::engine
