#pragma once

#include "app/screens/navigation.h"

#include <functional>
#include <map>

namespace zentiq {

using SampleMaker = std::function<std::any()>;
using Samples = std::map<ScreenType, SampleMaker>;

/// The record that the driver opens each screen with. The files in `samples/` add to it as the program starts.
const Samples& samples();
bool addSamples(Samples more);

} // namespace zentiq
