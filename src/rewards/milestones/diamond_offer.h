#pragma once

#include "app/ui/kit/buttons.h"

/// What the two dialogs that sell a double-up have in common.
namespace zentiq::DiamondOffer {

/// The green button with the price on it.
Build<ExButton> doubleButton(Label*& costText);
/// Whether the player has the diamonds. If not, the shop opens, and `onShopPop` runs when it closes.
bool affordOrOpenShop(int price, Callback<> onShopPop);
/// Does nothing outside the game scene.
void refreshGameCounter();

} // namespace zentiq::DiamondOffer
