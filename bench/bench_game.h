#pragma once

#include "main/application.h"
#include "support/temp_folder.h"

namespace zentiq {

/// A fresh headless install, not yet launched.
struct BenchGame {
    TempFolder folder;
    Application application{{.dataDir = folder.path(), .seed = 1, .headless = true}};
};

} // namespace zentiq
