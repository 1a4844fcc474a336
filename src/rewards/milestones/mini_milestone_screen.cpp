/*
 * Offers to double a block for diamonds and reports the answer through onPop. open() fills in the
 * price and the text, then starts the entrance; each way out runs through pop(), which calls the
 * opener and closes the screen.
 */
#include "app/constants.h"
#include "app/screens/screen.h"
#include "app/ui/abbreviation.h"
#include "app/ui/sound_controller.h"
#include "online/ads/ads_manager.h"
#include "rewards/milestones/diamond_offer.h"
#include "rewards/milestones/mini_milestone_screen_data.h"
#include "rewards/milestones/prize_block.h"

namespace zentiq {
namespace {

constexpr double textsDelay = 0.06;

/// A plainer offer to double a block that was made again. The opener charges for it.
class MiniMilestoneScreen : public Screen<MiniMilestoneScreenData> {
public:
    MiniMilestoneScreen() {
        add(ui::make<RibbonDialog>(FrameSpec{.title = "DOUBLE UP!"})
                .as(dialog)
                .with(ui::make<PrizeBlock>().as(tile), ui::label("", style::heading.wrapped()).as(infoText).fillWidth(),
                      ui::column(Gap::small)
                          .as(buttons)
                          .margin({.bottom = -Gap::medium})
                          .with(DiamondOffer::doubleButton(coinsText).onClick("onBtnDouble", [this] { onBtnDouble(); }),
                                ui::textButton("No thanks").onClick("OnBtnBack", [this] { OnBtnBack(); }))));
    }

    // Leaving by the back action counts as declining, just like the "No thanks" button.
    void OnBtnBack() override {
        playClick();
        pop(false);
    }

private:
    void open() override {
        using namespace AbbreviationUtility;
        // The price and text are filled in before showAtOnce(), so the dialog does not appear with
        // the empty labels it was built with.
        coinsText->setText(std::to_string(data.milestoneObj.duCost));
        infoText->setMarkup(AbbreviateNumberInSideText(blockValue(data.blockExp)) + " Created again!\nDouble it?");

        showAtOnce();
        unfold(*dialog);
        tile->present(data.blockExp);
        fadeIn(dialog->headline(), textsDelay);
        fadeIn(*buttons, textsDelay);
        growIn(*infoText, textsDelay);
        sounds().playRewardDialogSfx();
    }

    void onBtnDouble() {
        // When the player cannot afford it, nothing is popped: the offer stays open behind the
        // shop and can still be taken or declined afterwards.
        if (DiamondOffer::affordOrOpenShop(data.milestoneObj.duCost, {this, DiamondOffer::refreshGameCounter}))
            pop(true);
    }

    void pop(bool isDouble) {
        // Only a refusal is followed by an ad; a player who pays goes straight back to the opener.
        if (!isDouble)
            ads().showInterstitial(AdPlacements::NewBlockOpen);
        data.onPop(isDouble);
        close();
    }

    RibbonDialog* dialog = nullptr;
    PrizeBlock* tile = nullptr;
    Label* infoText = nullptr;
    Node* buttons = nullptr;
    Label* coinsText = nullptr;
};

// Registration happens as a side effect of initialising this constant, so nothing needs to read
// it.
const bool registered = registerScreen<MiniMilestoneScreen>(
    {.type = ScreenType::MiniMilestoneScreen, .isSmallScreen = true, .animationOff = true});

} // namespace
} // namespace zentiq
