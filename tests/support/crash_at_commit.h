#pragma once

#include "support/temp_folder.h"

#include <deque>
#include <functional>
#include <string>

namespace zentiq {

/// Copies of the data folder as a crash at each of the commits that `play` makes would leave it: the first from a
/// forked copy of the game killed by SIGKILL as it is about to commit its first transaction to the save file, the next
/// at its second, and so on. The last is what `play` left once through.
std::deque<TempFolder> foldersLeftByCrashes(const std::string& folder, const std::function<void()>& play);

/// Puts such a copy in the folder's place, while the game is closed.
void putBack(const TempFolder& copy, const std::string& folder);

} // namespace zentiq
