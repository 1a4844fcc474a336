/*
 * Sends the two gift requests to the backend and applies a claimed gift to the profile, through
 * the ledger.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "online/ads/ads_manager.h"
#include "online/backend/vesk_http_request.h"
#include "rewards/gifts/gift_manager.h"
#include "rewards/ledger/ledger.h"

namespace zentiq {

void AppManager::getGiftFromCloud(CallBackDelegate callBackMethod) {
    VESKHttpRequest(std::move(callBackMethod), Constants::GetSysGift);
}

void AppManager::AvailGift(CallBackDelegate callBackMethod) {
    VESKHttpRequest(std::move(callBackMethod), Constants::AvailSysGift);
}

int AppManager::giveGift(int giftQty) {
    const bool isAdFree = giftQty == GiftManager::adFreeGift;
    if (isAdFree) {
        profile().isAddFree = Status::YES;
        ads().dropBanner();
    }
    // The ad-free gift posts an amount of 0: the balance stays as it is, but the post still saves
    // and pushes the profile with its new flag.
    return static_cast<int>(ledger::postAndPush(isAdFree ? 0 : giftQty));
}

} // namespace zentiq
