/*
 * Moves the spawn window up as higher blocks are made, by fixed steps at first and then at a set
 * distance below the new block.
 */
#include "core/spawn_window.h"

#include "app/common.h"

namespace zentiq {
namespace {

// Up to `lastFixedExp` the window takes two fixed steps.
constexpr int firstStepExp = 11;
constexpr int secondStepExp = 14;
constexpr int lastFixedExp = 15;

int fixedWinMinFor(int exp) {
    return exp >= secondStepExp ? 3 : exp >= firstStepExp ? 2 : 1;
}

} // namespace

bool SpawnWindow::follow(int newExp, int winSize, int winUpdateLimit) {
    if (newExp > lastFixedExp) {
        // With a limit of 7 and a size of 5, exponent 16 gives the window 5 to 9.
        const int top = newExp - winUpdateLimit;
        if (top <= winMax)
            return false;
        *this = {top - winSize + 1, top};
        return true;
    }

    // Both ends shift alike: exponent 14 takes 1 to 5 straight to 3 to 7, and a later 11 changes
    // nothing.
    const int steps = fixedWinMinFor(newExp) - winMin;
    if (steps <= 0)
        return false;
    if (winMin == 2)
        log::error("Win updated - 2");
    *this = {winMin + steps, winMax + steps};
    return true;
}

} // namespace zentiq
