#pragma once

#include "app/common.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace zentiq {

class Block;
class SpriteAnimController;

/// The picture of the on-board offer: a block with a video icon, which tips up to show its double underneath.
class OfferCube : public Node {
public:
    static constexpr int flipFrames = 25;

    OfferCube();

    /// Takes the block's size and look, and stands upright.
    void cover(const Block& block, int nextExp);
    void standUpright();
    void showFlipFrame(int frame);

    Image* videoIcon = nullptr;
    Image* outlineImage = nullptr;
    SpriteAnimController* blockHighLightedController = nullptr;

private:
    void tipTop(int steps);

    Image* blockImage = nullptr;
    Node* underside = nullptr;
    Label* currentBlockText = nullptr;
    Label* nextBlockText = nullptr;
};

} // namespace zentiq
