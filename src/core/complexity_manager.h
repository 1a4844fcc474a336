#pragma once

#include "app/common.h"
#include "platform/random.h"

#include <array>
#include <span>

namespace zentiq {

/// The tunings of the draw: a weight for each exponent of the spawn window, the lowest first.
namespace BlockWeights {
inline constexpr std::array blockProbabs_Default_6{100, 95, 90, 85, 80, 75};
inline constexpr std::array blockProbabs_Default_7{100, 95, 90, 85, 80, 75, 70};
inline constexpr std::array blockProbabsWinSize_A{100, 95, 90, 85, 80, 75};
inline constexpr std::array blockProbabs_v217_C{100, 95, 90, 85, 80, 75, 70};
inline constexpr std::array blockProbabs_v217_D{100, 95, 90, 85, 80, 75, 70, 65};
inline constexpr std::array blockProbabs_v233_B{100, 90, 80, 70, 60, 40};
inline constexpr std::array blockProbabs_v233_C{100, 100, 100, 100, 100, 100};
inline constexpr std::array blockProbabs_v233_D{100, 95, 90, 85, 80};
inline constexpr std::array blockProbabs_v235_B{100, 95, 90, 85, 80};
inline constexpr std::array blockProbabs_v235_C{100, 100, 100, 100, 100};
} // namespace BlockWeights

/// Draws the place in the spawn window of each new block. What came last is half as likely to come next.
class ComplexityManager : public Instance<ComplexityManager> {
public:
    ComplexityManager();

    int getWinSize() const { return static_cast<int>(blockProbabs.size()); }
    int getWeightedRandomIdx();
    /// Goes back to the default tuning.
    void updatePiecesProbabs();

private:
    void updateSelectedIdxWeight(int selectedIdx);
    void restoreOriginalProbabs();
    int totalWeight() const;

    platform::RandomGenerator random;
    std::span<const int> blockProbabs;
    std::vector<int> blockProbabsDynamic;
};

} // namespace zentiq
