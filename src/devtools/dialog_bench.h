#pragma once

#include "devtools/tool_grid.h"

namespace zentiq {

/// What the dialogs that pay diamonds need of the screen below them.
struct BenchMarkers {
    Label& coinsText;
    Node& diamondSource;
    Node& diamondDest;
};

/// A tile for each of the game's dialogs, which opens it with fixed data. The markers must outlast the tiles.
std::vector<Tool> dialogTools(const BenchMarkers& markers);

} // namespace zentiq
