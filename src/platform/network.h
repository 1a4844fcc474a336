#pragma once

#include "engine/base/instance.h"

namespace zentiq::platform {

class Network : public engine::Instance<Network> {
public:
    virtual ~Network() = default;

    /// Over the carrier or a local network.
    virtual bool reachable() const = 0;
};

} // namespace zentiq::platform
