/*
 * Asks the backend for a waiting gift, shows or hides the gift button to match, and claims the
 * gift on a click. The quantity moves from giftQty to claimedQty when the claim is sent, and the
 * confirmation credits claimedQty. The loader is tracked apart from the claim, since the player
 * can close it while the request is still running.
 */
#include "rewards/gifts/gift_manager.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/texts.h"
#include "online/backend/backend_result.h"

#include <utility>

namespace zentiq {

namespace {

void tell(std::string title, std::string text) {
    pushScreen(ScreenType::InfoDialog,
               InfoData{.title = std::move(title), .infoText = std::move(text), .textAlignment = Align::Bottom});
}

} // namespace

void GiftManager::init(Callback<bool> showButton) {
    // Must be stored first, as setWaitingGift calls it on the next line.
    showGiftBtn = std::move(showButton);
    setWaitingGift(0);
    app().getGiftFromCloud({this, &GiftManager::getGiftCallBack});
}

void GiftManager::getGiftCallBack(int status, const BackendResult& response) {
    const int* waiting = response.as<int>();
    // A failed request and an answer that holds no number both count as no gift.
    setWaitingGift(status == Constants::Success && waiting ? *waiting : 0);
}

void GiftManager::onBtnGiftClick() {
    if (giftQty <= 0)
        return;
    isLoaderUp = true;
    pushScreen(ScreenType::Loader, LoaderData{.onPop = {this, [this] { isLoaderUp = false; }}});
    // Back closes the loader and frees the button, but the claim is still on its way.
    if (claimedQty > 0)
        return;
    claimedQty = giftQty;
    app().AvailGift({this, &GiftManager::giftConfirmationCallback});
}

void GiftManager::giftConfirmationCallback(int status, const BackendResult& response) {
    log::info("giftConfirmationCallback: status: {}", status);
    // Taking the quantity and clearing it in one step lets a later gift be claimed, whatever the
    // outcome of this one.
    const int gift = std::exchange(claimedQty, 0);
    // Once backed out of, the loader on the stack may be another screen's.
    if (std::exchange(isLoaderUp, false))
        popScreen(ScreenType::Loader);
    // Runs before the answer is read, so the button goes after a failed claim too, until init asks
    // again.
    setWaitingGift(0);

    const int* answer = response.as<int>();
    if (!answer || *answer != Constants::Success) {
        tell("GIFT", Texts::noInternetMsg);
        return;
    }
    const int landed = app().giveGift(gift);
    // Tested before the landed amount, because the ad-free gift lands 0 diamonds.
    if (gift == adFreeGift)
        tell("AdFree", "Congratulations! AdFree Activated");
    else if (landed > 0)
        tell("GIFT", fmt::format("You have been rewarded with +{} diamonds", landed));
}

void GiftManager::setWaitingGift(int quantity) {
    giftQty = quantity;
    showGiftBtn(giftQty > 0);
}

} // namespace zentiq
