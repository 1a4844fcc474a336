#pragma once

#include "app/common.h"
#include "engine/widgets/label.h"

namespace zentiq {

/// Covers every scene once the player's data has been removed. The only way on is the store.
class BlockingScreen : public Node {
public:
    BlockingScreen();

    /// Once the player's data is gone, every scene opens behind the block and nothing speaks to an outside service.
    static bool isDue();

    void showBlockScreen();

private:
    static void onBtnOk();

    Label* msg = nullptr;
};

} // namespace zentiq
