/*
 * Provides the price button, the balance check and the counter refresh for dialogs that sell
 * something for diamonds.
 */
#include "rewards/milestones/diamond_offer.h"

#include "app/globals.h"
#include "app/screens/navigation.h"
#include "app/ui/kit/celebration.h"
#include "app/ui/kit/pieces.h"
#include "game_screen/hud/game_ui_manager.h"
#include "rewards/shop/shop_data.h"

namespace zentiq::DiamondOffer {

Build<ExButton> doubleButton(Label*& costText) {
    // The price label starts empty; the caller gets it through costText and has to fill it in.
    auto button = ui::button("Double", ButtonColor::Green).width(mainButtonWidth);
    button->content().add(
        ui::diamonds(ui::label("", button->label().style()).as(costText)).margin({.left = Gap::small}));
    return button;
}

bool affordOrOpenShop(int price, Callback<> onShopPop) {
    // A balance equal to the price is enough. Nothing is deducted here, so charging is left to the
    // caller.
    if (profile().stars >= price)
        return true;
    pushScreen(ScreenType::ShopManager, ShopData{.onPop = std::move(onShopPop)});
    return false;
}

void refreshGameCounter() {
    if (GameUIManager* hud = GameUIManager::tryInstance())
        hud->updateUserCoins();
}

} // namespace zentiq::DiamondOffer
