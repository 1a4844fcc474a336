#pragma once

#include "platform/network.h"

namespace zentiq::platform {

/// Reachable until told otherwise: the built-in services need no cable, and a request to a real address finds out for
/// itself.
class SwitchedNetwork final : public Network {
public:
    bool reachable() const override { return reachable_; }
    void setReachable(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_ = true;
};

} // namespace zentiq::platform
