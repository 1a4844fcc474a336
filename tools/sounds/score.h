#pragma once

#include "sounds/track.h"

#include <string>

namespace zentiq::synth {

struct Clip {
    std::string name;
    /// Of full scale. Low enough that the sounds of one busy moment add up without clipping.
    double peak = 0;
    Track track;
};

std::vector<Clip> effects();
Clip music();

} // namespace zentiq::synth
