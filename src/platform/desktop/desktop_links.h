#pragma once

#include "platform/links.h"

#include <sys/types.h>

#include <vector>

namespace zentiq::platform {

/// Gives the link to `xdg-open` as its one argument; no shell ever sees it.
class DesktopLinks final : public Links {
    void launch(std::string_view url) override;

    std::vector<pid_t> openers;
};

} // namespace zentiq::platform
