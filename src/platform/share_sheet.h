#pragma once

#include "engine/base/instance.h"

#include <string>

namespace zentiq::platform {

/// The device's way of passing something on to another app. It does not tell whether the player went through with it.
class ShareSheet : public engine::Instance<ShareSheet> {
public:
    virtual ~ShareSheet() = default;

    /// `path` is a picture's, in the data folder.
    virtual void sharePicture(const std::string& title, const std::string& text, const std::string& path) = 0;
    virtual void shareText(const std::string& subject, const std::string& text) = 0;
};

} // namespace zentiq::platform
