#pragma once

namespace zentiq {

/// The share of one core, in per cent, that `bare-window --layers 2` uses beside this program while it redraws two
/// blended layers over its whole window every frame. It runs alone, for `seconds` after a second to settle.
double bareWindowShare(double seconds);

} // namespace zentiq
