#pragma once

#include "app/records/configuration.h"
#include "app/records/leader_board.h"
#include "app/records/rewards.h"
#include "app/records/user_profile.h"

#include <variant>

namespace zentiq {

/// The envelope around every reply of the backend.
struct VESKResponse {
    /// `Constants::Success` when the backend handled the call.
    int status = 0;
    std::string statusMsg;
    int errorCode = 0;
    std::string errorMsg;
    int http_status = 0;
    /// Each call reads this in its own way.
    Json data;

    RECORD_FIELDS(status, statusMsg, errorCode, errorMsg, http_status)
};

/// What a call brought back. It is empty when the call failed, was refused or found nothing:
///
///     if (const auto* rows = result.as<std::vector<LeaderBoard>>())
class BackendResult {
public:
    using Value =
        std::variant<std::monostate, int, Json, VESKResponse, UserProfile, LeaderBoard, std::vector<UserProfile>,
                     std::vector<LeaderBoard>, std::vector<UserDailyReward>, std::vector<SqlsDef>>;

    BackendResult() = default;
    explicit BackendResult(Value value) : value(std::move(value)) {}

    /// Null unless the result is a `T`.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&value);
    }

    bool empty() const { return as<std::monostate>() != nullptr; }

private:
    Value value;
};

} // namespace zentiq
