#pragma once

#include "app/ui/kit/celebration.h"
#include "rewards/wheel/wheel_spin.h"

namespace zentiq {

/// The fortune wheel on its stand: the prizes, a rim of chasing lights, and a pointer that the pegs flick.
class WheelView : public Node {
public:
    WheelView();

    void showPrizes(const std::array<int, wheelSectors>& prizes);
    void turnTo(float degrees);
    /// Picks out the sector under the pointer.
    void celebrate(int sector);

private:
    Build<Node> lights(int firstBulb);
    void flickPointer();

    Halo* halo = nullptr;
    Node* board = nullptr;
    Node* shade = nullptr;
    Node* pointer = nullptr;
    std::array<Node*, wheelSectors> rewardObjectsList{};
};

} // namespace zentiq
