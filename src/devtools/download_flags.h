#pragma once

#include "app/common.h"

namespace zentiq {

/// Fetches a picture of every country's flag from the service at the setting `flagServiceUrl`.
class DownloadFlags : public Owner {
public:
    DownloadFlags();

    /// Into the folder "Flags" of the working directory, all at once.
    void getAllFlags();
    /// Stores one picture as PNG. `index` names it in the log if that fails.
    void getFlag2(const std::string& url, const std::string& filePath, const std::string& index);
};

} // namespace zentiq
