#pragma once

#include "engine/base/callback.h"
#include "engine/base/instance.h"
#include "engine/base/log.h"

#include <string>
#include <vector>

namespace zentiq {

// The game is written in the engine's vocabulary, so it goes without the prefix.
using namespace engine;
namespace log = engine::log;

} // namespace zentiq
