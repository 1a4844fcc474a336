#pragma once

#include "engine/base/instance.h"

#include <string>
#include <string_view>

namespace zentiq::platform {

/// Safe to call from any thread.
class CrashReporter : public engine::Instance<CrashReporter> {
public:
    virtual ~CrashReporter() = default;

    virtual void setUserId(const std::string& userId) = 0;
    /// Records an error that the game survived.
    virtual void recordException(std::string_view message) = 0;
    /// Adds a line to the log that travels with the next report.
    virtual void log(std::string_view line) = 0;
    virtual bool isCollectionEnabled() const = 0;
};

} // namespace zentiq::platform
