#pragma once

namespace zentiq {

/// A game may go on once for a watched video, where the remote configuration allows it.
bool canContinueWithVideo();
void countContinue();

/// Closes the books on the current game, lost or reset, and forgets its board. The caller reloads the scene.
void endCurrentGame(int playTime, bool isGameReset);

} // namespace zentiq
