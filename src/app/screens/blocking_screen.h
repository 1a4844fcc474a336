#pragma once

#include "app/common.h"
#include "engine/widgets/label.h"

namespace zentiq {

/// Covers every scene from the moment the player's data is asked to be removed. The only way on is the store.
class BlockingScreen : public Node {
public:
    BlockingScreen();

    /// Once the removal has been asked for, every scene opens behind the block and nothing speaks to an outside
    /// service but the removal itself.
    static bool isDue();
    /// Asked for, perhaps carried out by the backend, but not yet confirmed.
    static bool isRemovalPending();

    /// Also tells the player how far the removal has gone, each time it is called.
    void showBlockScreen();

private:
    static void onBtnOk();

    Label* msg = nullptr;
    Label* progress = nullptr;
};

} // namespace zentiq
