#pragma once

#include "app/common.h"
#include "engine/scene/node.h"

namespace zentiq {

/// Counts a new player's first merges after the tutorial. As a node it is an invisible sheet that can block input.
class StartupMergesTracker : public Node, public Instance<StartupMergesTracker> {
public:
    StartupMergesTracker();

    void enableBlockScreen();
    void disableBlockScreen();

    /// Starts the count, which then goes on over restarts until it is done.
    void onTutorialEnd();
    void trackStartupMerges();
    int getNewBlockExp() const;
};

} // namespace zentiq
