#pragma once

#include "app/common.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"

namespace zentiq {

class TopBar;

/// A diamond that flies to the counter, which shows the new balance when it lands. The caller has credited it.
class DiamondBonus : public Node {
public:
    explicit DiamondBonus(TopBar& counter);

    bool isStarAnimRunning() const { return isStarAnimRunning_; }
    /// From a point on the canvas; with `afterPraise` it lets the praise word go first.
    void playMergeBonus(int diamonds, Vec2 from, bool afterPraise);
    void playAdBreakReward(int diamonds);

private:
    void prepare(int diamonds, double lifetime);
    void land();
    void park();
    void hideMovingStar();

    TopBar& counter;
    Node* movingStar = nullptr;
    Label* diamondValue = nullptr;
    Particles* starParticle = nullptr;
    bool isStarAnimRunning_ = false;
};

} // namespace zentiq
