/*
 * Draws from a working copy of the weights, then restores the copy and halves the drawn entry, so
 * halvings never add up.
 */
#include "core/complexity_manager.h"

#include <numeric>

namespace zentiq {

ComplexityManager::ComplexityManager() : random(platform::Random::instance().fork()) {
    updatePiecesProbabs();
}

int ComplexityManager::getWeightedRandomIdx() {
    int index = 0;
    // Walks the weights until the roll falls inside one. With 100, 95, 90 a roll of 120 leaves 20
    // after the first and stops at index 1.
    for (int roll = random.range(0, totalWeight()); roll >= blockProbabsDynamic[index]; ++index)
        roll -= blockProbabsDynamic[index];
    updateSelectedIdxWeight(index);
    return index;
}

void ComplexityManager::updatePiecesProbabs() {
    blockProbabs = BlockWeights::blockProbabs_Default_6;
    restoreOriginalProbabs();
}

void ComplexityManager::updateSelectedIdxWeight(int selectedIdx) {
    restoreOriginalProbabs();
    blockProbabsDynamic[selectedIdx] /= 2;
}

void ComplexityManager::restoreOriginalProbabs() {
    blockProbabsDynamic.assign(blockProbabs.begin(), blockProbabs.end());
}

int ComplexityManager::totalWeight() const {
    return std::accumulate(blockProbabsDynamic.begin(), blockProbabsDynamic.end(), 0);
}

} // namespace zentiq
