#pragma once

#include "app/common.h"
#include "engine/scene/node.h"

namespace zentiq {

/// The crown and the twinkling stars of the game's highest block, in the units of a block's face.
class Crown : public Node {
public:
    Crown();

    bool worn() const { return crownImg->color().a > 0; }
    void setWorn(bool isWorn) { crownImg->setColorAlpha(isWorn ? 1 : 0); }

    bool starsRunning() const { return starsRunning_; }
    void startStars();
    void stopStars();
    /// Held, running stars stop where they are, so that the game can sleep under a screen; let go, they twinkle on.
    void holdStars(bool held);

protected:
    void onActiveChanged(bool activeInHierarchy) override;

private:
    Node* crownImg = nullptr;
    void twinkle();

    std::vector<Node*> stars;
    bool starsRunning_ = false;
    bool starsHeld = false;
};

} // namespace zentiq
