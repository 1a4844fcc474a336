#pragma once

#include "engine/base/instance.h"

#include <string_view>

namespace zentiq::platform {

/// Hands addresses to the browser, the mail program, the store or a social app.
class Links : public engine::Instance<Links> {
public:
    virtual ~Links() = default;

    /// Links also come from the server, so any other kind is refused, with false.
    bool open(std::string_view url);

private:
    virtual void launch(std::string_view url) = 0;
};

} // namespace zentiq::platform
