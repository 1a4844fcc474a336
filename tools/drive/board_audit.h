#pragma once

#include "app/common.h"

#include <gmpxx.h>

#include <map>
#include <stdexcept>

namespace zentiq {

/// Watches the running board from outside and throws `BoardAudit::Violation` when it breaks a rule. It knows merges,
/// new rows and the spawn window, and nothing of power-ups or double-ups. Begin it with the board at rest.
class BoardAudit {
public:
    struct Violation : std::runtime_error {
        using runtime_error::runtime_error;
    };

    BoardAudit();

    /// Call it after every frame: no block has appeared or vanished but by a rule.
    void checkFrame();
    /// Nothing has changed on the board for longer than any pause within a turn.
    bool isAtRest() const;
    /// No hole, every view in its cell, nothing in the hand, input enabled, and a blocked board known to be over,
    /// unless the turn that blocked it merged something: then the next turn ends the game.
    void checkAtRest() const;

    /// What the merges since the audit began are worth.
    const mpz_class& mergedValue() const { return mergedValue_; }

private:
    /// How many there are of each exponent.
    using Census = std::map<int, int>;

    static Census blocksInPlay();
    static Census mergesEver();
    static bool isTallyLoaded();
    std::vector<int> mergesSinceLastFrame();
    static bool explains(Census change, std::vector<int> merges);

    Census blocks;
    Census merges;
    std::vector<int> layout;
    bool inputsEnabled = true;
    bool tallyLoaded = isTallyLoaded();
    bool holding = false;
    bool mergedThisTurn = false;
    int quietFrames = 0;
    mpz_class mergedValue_;
};

} // namespace zentiq
