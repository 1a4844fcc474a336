#pragma once

#include "platform/json.h"
#include "platform/random.h"
#include "platform/standin/notifier.h"

#include <string>

namespace zentiq::platform {

/// A backend that cannot be trusted, for the soak: now and then a reply comes late, never comes, or carries values
/// that are huge, negative, overlong, of the wrong type or missing. One seed gives one series of faults.
class HostileReplies {
public:
    explicit HostileReplies(uint64_t seed) : random(seed) {}

    /// The body of the reply, sometimes made wrong in one place.
    std::string distort(const std::string& body);
    /// When the reply arrives, if at all.
    Notifier::Manner manner(double timeout);

private:
    Json distortValue(const Json& value);
    Json distortNode(const Json& node, int& countdown);
    std::string longText();

    RandomGenerator random;
};

} // namespace zentiq::platform
