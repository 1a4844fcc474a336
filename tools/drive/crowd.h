#pragma once

#include <cstddef>

namespace zentiq {

/// Made-up players saved to the built-in backend, so that its boards can be looked at full: awkward names, every
/// kind of country, and best scores of `digits` figures that fall from the top. They join after the current player,
/// whose group, country and week they share.
void addCrowd(int count, size_t digits);

} // namespace zentiq
