#pragma once

namespace zentiq {

/// Closes the books on the current game, lost or reset, and forgets its board. The caller reloads the scene.
void endCurrentGame(int playTime, bool isGameReset);

} // namespace zentiq
