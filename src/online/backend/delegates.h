#pragma once

#include "engine/base/callback.h"

namespace zentiq {

class BackendResult;

/// Gets `Constants::Success` or `Constants::Failure`, and whatever the backend had to give (see backend_result.h).
using CallBackDelegate = engine::Callback<int, const BackendResult&>;
using StatusCallBackDelegate = engine::Callback<int>;

} // namespace zentiq
