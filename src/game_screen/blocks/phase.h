#pragma once

#include <algorithm>

namespace zentiq {

/// A share of an effect's whole run.
struct Phase {
    float start;
    float end;

    /// How far this phase has come, from 0 to 1.
    float at(float progress) const { return std::clamp((progress - start) / (end - start), 0.0f, 1.0f); }
};

} // namespace zentiq
