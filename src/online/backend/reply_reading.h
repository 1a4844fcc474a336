#pragma once

#include "online/backend/backend_result.h"

namespace zentiq {

/// Nothing when the body is empty or null. Throws when it is anything else but an envelope.
std::optional<VESKResponse> readEnvelope(std::string_view body);
/// Reads an accepted reply as the call `code` asks, and applies it to the local state. Throws when its data has the
/// wrong shape.
BackendResult applyReply(int code, const VESKResponse& reply);
/// The start of `body`, without `secrets` and without the members that hold anybody's.
std::string loggableReply(std::string_view body, const std::vector<std::string>& secrets);

} // namespace zentiq
