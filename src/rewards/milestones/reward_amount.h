#pragma once

#include "app/ui/kit/look.h"
#include "engine/widgets/label.h"
#include "rewards/fly_in/diamonds_shining.h"

namespace zentiq {

/// The diamonds that a dialog promises: "+30" on a pill, beside a diamond.
class RewardAmount : public Node {
public:
    RewardAmount();

    void show(int amount);
    /// Swells, and shows the new amount when it is largest.
    void raiseTo(int amount);

    Node* coinBack = nullptr;
    Label* diamondText = nullptr;
    DiamondsShining* diamondsShining = nullptr;
};

} // namespace zentiq
