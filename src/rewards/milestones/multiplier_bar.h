#pragma once

#include "app/common.h"
#include "engine/scene/node.h"

#include <array>

namespace zentiq {

/// A row of reward factors with a needle that sweeps to and fro beneath it.
class MultiplierBar : public Node {
public:
    static constexpr std::array rewardsX{2, 3, 4, 5, 4, 3, 2};

    /// The mark nearest to `place`, which runs from 0 at the first mark to 6 at the last. A tie goes to the later one.
    static size_t nearestMark(float place);

    /// `onFactor` hears the factor under the needle in every frame of the sweep.
    explicit MultiplierBar(std::function<void(int)> onFactor);

    void startSweep(double delay);
    /// Stops the needle for good, on the nearest mark, and returns that mark's factor.
    int settle();

private:
    void sweepTo(float newPlace);
    void placeNeedle(float newPlace);

    std::function<void(int)> onFactor;
    std::vector<Node*> marks;
    Node* needle = nullptr;
    float place = 0;
};

} // namespace zentiq
