#pragma once

#include "engine/base/callback.h"
#include "engine/base/instance.h"
#include "engine/base/log.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "platform/storage_error.h"

#include <string>
#include <vector>

namespace zentiq {

// The game is written in the engine's vocabulary, so it goes without the prefix.
using namespace engine;
namespace log = engine::log;

using platform::DateTime;
using platform::Json;
using platform::now;
using platform::prefs;
using platform::StorageError;
using platform::StorageFault;
using platform::TimeSpan;

} // namespace zentiq
