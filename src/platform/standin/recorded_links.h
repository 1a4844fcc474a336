#pragma once

#include "platform/links.h"
#include "platform/standin/journal.h"

namespace zentiq::platform {

/// Writes links into the journal and opens nothing.
class RecordedLinks final : public Links {
    void launch(std::string_view url) override {
        Journal::instance().record("link", "open", Json::object({{"url", url}}));
    }
};

} // namespace zentiq::platform
