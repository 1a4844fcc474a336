#pragma once

#include "app/common.h"
#include "engine/scene/node.h"

/// How screens come and go. Each movement takes over from the one before it.
namespace zentiq::TransitionManager {

void pushIn(Node& screen, std::function<void()> onComplete);
void pushInDialog(Node& screen, std::function<void()> onComplete);
void popOut(Node& screen, std::function<void()> onComplete);
void setOffScreenPos(Node& screen);

} // namespace zentiq::TransitionManager
