#pragma once

#include "platform/share_sheet.h"

namespace zentiq::platform {

/// Shows what would have been shared, and notes it in the journal.
class StandinShareSheet final : public ShareSheet {
public:
    void sharePicture(const std::string& title, const std::string& text, const std::string& path) override;
    void shareText(const std::string& subject, const std::string& text) override;
};

} // namespace zentiq::platform
