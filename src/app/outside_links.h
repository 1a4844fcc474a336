#pragma once

#include "app/common.h"

/// The ways from the game to the store, the browser and the mail program.
namespace zentiq::OutsideLinks {

/// Lets a button's click be heard before another app takes the screen.
inline constexpr double clickDelay = 0.2;

/// The game's page in this device's store.
std::string storePage();
/// A mail to support whose subject ends with the version, the player's id and the platform.
std::string supportMail(std::string_view subject, std::string_view body);

void open(std::string_view url);
void openAfterClick(const Owner& owner, std::string url);

} // namespace zentiq::OutsideLinks
