#pragma once

#include "app/common.h"
#include "core/cell.h"
#include "core/power_up_overlay.h"
#include "engine/time/routine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/panel.h"

namespace zentiq {

class BlockDummy;

/// A hand uses the hammer, the bomb or the 2x on a small board of the current theme's blocks, over and over.
class DemoClip : public Panel {
public:
    DemoClip(PowerUpType type, Sprite toolPicture);

    void play();
    void stop();

private:
    Routine loop();
    void rewind();
    void showResult();
    BlockDummy& blockAt(Cell cell) const;

    PowerUpType type;
    Sprite toolPicture;
    std::vector<BlockDummy*> blocks;
    Node* flash = nullptr;
    Node* tool = nullptr;
    Node* hand = nullptr;
};

} // namespace zentiq
