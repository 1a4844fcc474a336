#pragma once

#include "app/screens/screen_type.h"

#include <any>

namespace zentiq {

/// The current scene's screen stack, for code that needs nothing else of it. Both do nothing between scenes.
void pushScreen(ScreenType screen, const std::any& data);
void popScreen(ScreenType screen);

} // namespace zentiq
