#pragma once

#include "platform/standin/journal.h"

namespace zentiq {

/// The links that the game has opened since the last time. Empties the journal.
inline std::vector<std::string> takeOpenedLinks() {
    std::vector<std::string> links;
    for (const auto& entry : platform::Journal::instance().take())
        if (entry.service == "link")
            links.push_back(entry.params["url"].asString());
    return links;
}

} // namespace zentiq
