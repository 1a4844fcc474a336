#pragma once

#include "engine/base/instance.h"
#include "platform/json.h"

#include <deque>

namespace zentiq::platform {

/// What the stand-ins were given and a real service would have sent away. Only the latest entries are kept.
class Journal : public engine::Instance<Journal> {
public:
    struct Entry {
        std::string service;
        std::string name;
        Json params;
    };

    void record(std::string service, std::string name, Json params = Json::object());

    const std::deque<Entry>& entries() const { return entries_; }
    /// Everything since the last time.
    std::vector<Entry> take();

private:
    std::deque<Entry> entries_;
};

} // namespace zentiq::platform
