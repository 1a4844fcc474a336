#pragma once

#include "game_screen/effects/sprite_anim_controller.h"

#include <array>

namespace zentiq {

class BlockDummy;

/// A block splits into twins, which circle each other and slam together. It is drawn in the node's colour, and
/// shows nothing between runs.
class DoublingBurst : public SpriteAnimController {
public:
    /// The side of its box, in blocks.
    static constexpr float sizeInBlocks = 2.86f;

    DoublingBurst();

    /// The exponent that the twins show.
    void setValue(int exp);

protected:
    void showFrame(float progress) override;
    void onLayout() override;

private:
    Node* pieces = nullptr;
    Node* glow = nullptr;
    Node* wave = nullptr;
    std::array<BlockDummy*, 2> twins{};
    std::vector<Node*> sparks;
};

} // namespace zentiq
