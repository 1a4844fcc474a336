#pragma once

#include "app/common.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"

namespace zentiq {

/// A hand that slides up to a button and taps it twice, over and over, until the player touches the screen.
class HandAnimManager2 : public Node {
public:
    explicit HandAnimManager2(Node& target);

    /// `onStop` hears the number of the loop it stopped in: one more than `noOfAnimLoop` if it ran to its end.
    void startHandAnim(int noOfAnimLoop, Callback<int> onStop);
    void stopHandAnim();

private:
    Routine play(int noOfAnimLoop);
    void showTap(bool down);

    Node& TargetUIObject;
    Node* handImage = nullptr;
    Node* circleImage = nullptr;
    int animLoopCount = 0;
    Callback<int> onAnimStop;
};

} // namespace zentiq
