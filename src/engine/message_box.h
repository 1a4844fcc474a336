#pragma once

#include <string>

namespace zentiq::engine {

/// Shows a line to a player who started the game from a menu and has no terminal to read. Without a display it does
/// nothing.
void showErrorBox(const std::string& title, const std::string& message);

} // namespace zentiq::engine
