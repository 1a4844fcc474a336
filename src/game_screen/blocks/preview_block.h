#pragma once

#include "game_screen/blocks/block_face.h"

namespace zentiq {

/// A ghost that can show where a dragged block would land. It starts hidden.
class PreviewBlock : public BlockFace {
public:
    PreviewBlock() { setActive(false); }

    void set(int exp);
    /// At once during a drag; otherwise it fades in after a moment.
    void show(Vec2 worldPosition, bool isDrag);
    void fadeout(double fadeoutTime);
    void hide();
};

} // namespace zentiq
