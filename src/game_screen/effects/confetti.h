#pragma once

#include "app/common.h"
#include "engine/scene/node.h"

namespace zentiq {

/// Two cannons in the lower corners of its parent and a shower from above. It floats, and catches no input.
class Confetti : public Node {
public:
    Confetti();

    /// Whatever is still in the air after `seconds` vanishes.
    void play(double seconds);

private:
    Task end;
};

} // namespace zentiq
