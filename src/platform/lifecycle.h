#pragma once

#include "engine/base/instance.h"
#include "engine/base/signal.h"

#include <utility>

namespace zentiq::platform {

/// The system's notices to the app.
class Lifecycle : public engine::Instance<Lifecycle> {
public:
    engine::Signal<> onPause;
    engine::Signal<> onResume;
    /// Something of the system's own has come in front of the app, which goes on running.
    engine::Signal<> onFocusLost;
    /// The last chance to save: every service and the scene still stand.
    engine::Signal<> onQuit;
    engine::Signal<> onLowMemory;

    /// Systems repeat themselves; listeners hear only of changes.
    void setInBackground(bool background) {
        if (std::exchange(inBackground_, background) != background)
            (background ? onPause : onResume).emit();
    }

    bool inBackground() const { return inBackground_; }

private:
    bool inBackground_ = false;
};

} // namespace zentiq::platform
