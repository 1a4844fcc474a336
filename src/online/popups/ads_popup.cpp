/*
 * Registers a popup whose picture, button and action follow from the type string in its data.
 * Accepting reports the answer at once and runs the action after a short delay. Sign-in and review
 * then lead to closing, while sharing leaves the popup open so that a reward still unclaimed can
 * be collected. The ways out meet in pop, which calls the opener's callback before it closes the
 * screen.
 */
#include "app/app_manager.h"
#include "app/codes.h"
#include "app/globals.h"
#include "app/outside_links.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "engine/base/faults.h"
#include "online/popups/ads_popup_data.h"
#include "online/sharing/native_share_older.h"
#include "online/sign_in/fb_screen_data.h"
#include "online/sign_in/sign_in_art.h"
#include "platform/lifecycle.h"

namespace zentiq {
namespace {

/// Paid when the reward table has no entry for sharing.
constexpr int defaultShareReward = 250;
constexpr double claimDelay = 4;
constexpr double secondsPerTurn = 10;
constexpr float glowSide = 460;
constexpr float dialogLift = 150;

Sprite iconFor(std::string_view popUpType) {
    if (popUpType == PopUpType::FB_LOGIN)
        return art::friends;
    // Any type other than sign-in and review gets the share picture.
    return popUpType == PopUpType::APP_REVIEW ? art::star : art::share;
}

/// The popup whose turn it is in the rotation: sign in, review, or share for a one-time reward.
class AdsPopup : public Screen<AdsPopupData> {
public:
    AdsPopup() {
        add(ui::dialog({})
                .as(dialog)
                .at(0, dialogLift)
                .column(Gap::medium)
                .with(ui::stack()
                          .margin(Insets::xy(0, Gap::medium))
                          .with(ui::glow(glowSide), ui::rays(glowSide).as(spinner).hidden(), ui::image().as(iconImage)),
                      ui::label("", style::amount).as(rewardQtyText).hidden(), ui::paragraph("").as(msgText),
                      ui::column(Gap::tiny).as(choices).fillWidth().with(
                          ui::button("", ButtonColor::Green)
                              .as(mainBtn)
                              .fillWidth()
                              .onClick("onBtnOKClick", [this] { onBtnOKClick(); }),
                          ui::textButton("No, thanks").onClick("OnBtnBack", [this] { OnBtnBack(); })),
                      ui::button("Claim", ButtonColor::Green)
                          .as(claimBtn)
                          .fillWidth()
                          .hidden()
                          .onClick("onBtnClaimClick", [this] { onBtnClaimClick(); })));
        // This fires on every return to the app, whatever the reason; offerClaim ignores it unless
        // a reward is pending.
        platform::Lifecycle::instance().onResume.connect({this, &AdsPopup::offerClaim});
    }

    void OnBtnBack() override {
        playClick();
        answer(false);
        pop();
    }

private:
    void open() override {
        const PopUp& popUp = data.popupObj;
        dialog->setTitle(popUp.Title);
        msgText->setText(popUp.Message);
        mainBtn->setText(popUp.BtnOkText);
        iconImage->setSprite(iconFor(popUp.PopUpType));
        if (popUp.PopUpType == PopUpType::FB_LOGIN)
            mainBtn->setButtonColor(ButtonColor::Facebook);
        // This has to follow the lines above, because showReward replaces the icon and hides the
        // message that they set.
        if (popUp.PopUpType == PopUpType::SHARE && isRewardUnclaimed())
            showReward();
    }

    // Only the presence of the key counts; its stored value is not read.
    static bool isRewardUnclaimed() { return !prefs().has(UIGlobals::shareRewardKey); }

    void showReward() {
        const auto reward = app().getReward(RewardTypes::SHARE);
        // This uses the same fallback as the claim, so without a table entry the popup promises
        // +250 and then asks for 250 to be given.
        rewardQtyText->setText(fmt::format("+{}", reward ? reward->hints : defaultShareReward));
        rewardQtyText->setActive(true);
        msgText->setActive(false);
        iconImage->setSprite(art::diamondHeap);
        spinner->setActive(true);
        spin(*spinner, secondsPerTurn);
    }

    // Both flags are written each time, because a player can accept, come back from sharing and
    // then decline, and the first answer must not linger.
    void answer(bool accepted) {
        data.popupObj.BtnOkPressed = accepted;
        data.popupObj.BtnCancelPressed = !accepted;
        app().performActionOnPopUp(data.popupObj);
    }

    void onBtnOKClick() {
        // A second tap during the delay would report the answer and run the action twice.
        if (pendingAction.running())
            return;
        playClick();
        answer(true);
        pendingAction = after(OutsideLinks::clickDelay, [this] { act(); });
    }

    void act() {
        const std::string& type = data.popupObj.PopUpType;
        if (type == PopUpType::FB_LOGIN) {
            pushScreen(ScreenType::FBScreen, FBScreenData{.onPop = {this, &AdsPopup::onLoginClosed}});
        } else if (type == PopUpType::APP_REVIEW) {
            OutsideLinks::open(OutsideLinks::storePage());
            pop();
        } else if (type == PopUpType::SHARE) {
            share();
        }
    }

    // The argument is ignored: the popup closes whether or not the login went through. The
    // developer flag is read again first, since the account may have changed.
    void onLoginClosed(bool) {
        uiGlobals().isDeveloperUser = app().isDeveloper();
        pop();
    }

    void share() {
        guarded([] { NativeShareOlder::shareGamePicture(Texts::shareTextGame); });
        // Once the reward has been claimed, a further share leaves nothing pending, and the calls
        // to offerClaim that follow have no effect.
        isRewardPending = isRewardUnclaimed();
        after(claimDelay, [this] { offerClaim(); });
    }

    /// A share sheet never says how it ended, so coming back from it, or a wait, counts as having shared.
    void offerClaim() {
        // Both the return to the app and the wait of claimDelay lead here. The exchange clears the
        // flag, so the first to arrive shows the button and the later one stops.
        if (!std::exchange(isRewardPending, false))
            return;
        choices->setActive(false);
        claimBtn->setActive(true);
        popIn(*claimBtn);
    }

    void onBtnClaimClick() {
        playClick();
        claimBtn->setInteractable(false);
        // The key is stored before anything is paid out, so an interruption in between cannot lead
        // to a second payment.
        prefs().setInt(UIGlobals::shareRewardKey, Status::YES);
        const auto reward = app().giveReward(RewardTypes::SHARE);
        // Without a table entry the default amount is given as plain currency. The result is the
        // amount the dialog names, and 0 closes the popup without a dialog.
        const int landed = reward ? reward->hints : app().giveCurrency(defaultShareReward);
        if (landed == 0)
            return pop();
        // The popup stays beneath the dialog and closes when the dialog does.
        pushScreen(ScreenType::InfoDialog,
                   InfoData{.title = "REWARD",
                            .infoText = fmt::format("You have been rewarded with {} Diamonds.", landed),
                            .onPop = {this, &AdsPopup::pop}});
    }

    void pop() {
        data.onPop();
        close();
    }

    Dialog* dialog = nullptr;
    Label* msgText = nullptr;
    Label* rewardQtyText = nullptr;
    Image* iconImage = nullptr;
    Node* spinner = nullptr;
    Node* choices = nullptr;
    ExButton* mainBtn = nullptr;
    ExButton* claimBtn = nullptr;
    Task pendingAction;
    bool isRewardPending = false;
};

const bool registered = registerScreen<AdsPopup>({.type = ScreenType::AdsPopup, .isSmallScreen = true});

} // namespace
} // namespace zentiq
