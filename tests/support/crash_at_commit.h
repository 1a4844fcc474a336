#pragma once

#include <functional>

namespace zentiq {

enum class ChildEnd { KilledAtCommit, Finished };

/// Runs `play` in a forked copy of the game, which is killed by SIGKILL as it is about to commit its `nth` transaction
/// to the save file: the data folder is then as a crash between that write and the one before would leave it. A child
/// that gets through `play` first ends there, without closing anything.
ChildEnd playUntilCommit(int nth, const std::function<void()>& play);

} // namespace zentiq
