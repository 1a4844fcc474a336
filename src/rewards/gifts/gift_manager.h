#pragma once

#include "app/common.h"

namespace zentiq {

class BackendResult;

/// Fetches and claims the gift that the backend may hold for the player. The profile screen shows its button; the
/// claim belongs to this service, so a gift that was handed over is credited even if the screen has closed.
class GiftManager : public Owner, public Instance<GiftManager> {
public:
    /// The gift that removes the ads. Any larger one is that many diamonds.
    static constexpr int adFreeGift = 1;

    /// Asks the backend. `showButton` hears false at once, and from then on whether a gift is waiting.
    void init(Callback<bool> showButton);
    /// Claims the waiting gift behind the loader, and tells the outcome in a dialog.
    void onBtnGiftClick();

private:
    void getGiftCallBack(int status, const BackendResult& response);
    void giftConfirmationCallback(int status, const BackendResult& response);
    void setWaitingGift(int quantity);

    Callback<bool> showGiftBtn;
    int giftQty = 0;
    /// The gift whose claim is on its way, or 0.
    int claimedQty = 0;
    bool isLoaderUp = false;
};

} // namespace zentiq
