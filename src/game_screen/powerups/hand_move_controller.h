#pragma once

#include "app/common.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"

namespace zentiq {

/// A hand that comes from this node's place and presses `targetObject`, twice in its life at the most.
class HandMoveController : public Node {
public:
    HandMoveController();

    void showHand();
    void hideHand();

    Handle<Node> targetObject;

private:
    Routine pressTarget();
    void press();

    Node* hand = nullptr;
    /// Spreads from under the fingertip at each press.
    Node* circle = nullptr;
    int noOfAnim = 2;
};

} // namespace zentiq
