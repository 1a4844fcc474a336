#include "app/constants.h"
#include "app/globals.h"
#include "app/screens/screen.h"
#include "app/ui/abbreviation.h"
#include "game_screen/hud/game_ui_manager.h"
#include "online/ads/ads_manager.h"
#include "online/ads/video_ad_data.h"
#include "platform/parse.h"
#include "rewards/fly_in/diamonds_colletion_screen_data.h"
#include "rewards/milestones/claim_buttons.h"
#include "rewards/milestones/next_goal_screen_data.h"
#include "rewards/milestones/prize_block.h"
#include "rewards/milestones/reward_amount.h"

namespace zentiq {
namespace {

constexpr int infinityGoal = -1;
constexpr double textsDelay = 0.06;
/// Where the diamonds go when there is no counter to take them: off the top left corner.
constexpr Vec2 awayPosition = Vec2{-4.7f, 9} * worldUnit;
constexpr Vec2 awaySize{100, 100};

std::string goalText(int blockExp, int nextExp) {
    using namespace AbbreviationUtility;
    if (blockExp >= Constants::infinityExp)
        return {};
    return "Next goal " + (nextExp == infinityGoal ? "∞" : AbbreviateNumberInSideText(blockValue(nextExp))) + " block!";
}

/// A plainer milestone dialog, whose video multiplies the reward by a fixed factor. The opener credits the diamonds.
class NextGoalScreen : public Screen<NextGoalScreenData> {
public:
    NextGoalScreen() {
        add(ui::make<Scrim>().as(scrim),
            ui::make<RibbonDialog>(FrameSpec{})
                .as(dialog)
                .with(ui::make<PrizeBlock>().as(tile), ui::label("", style::heading).as(nextGoalText).fillWidth(),
                      ui::make<RewardAmount>().as(coins),
                      ui::make<ClaimButtons>([this] { showCoinAnim(); }, [this] { btnVideoClick(); }).as(buttons)));
        tile->add(confettiBurst().as(particles));
    }

    void OnBtnBack() override {
        playClick();
        showCoinAnim();
    }

private:
    void open() override {
        dialog->headline().setText(data.milestoneObj.offerMsg);
        coinsValue = data.milestoneObj.reward;
        coins->show(coinsValue);
        nextGoalText->setMarkup(goalText(data.blockExp, data.nextBlockValue));
        buttons->offerVideo(ads().isRewardedVideoAvailable());
        buttons->videoBtn->setText("Claim X " + std::to_string(globals().rewardMulti));
        buttons->shareButtons->setBlock(data.blockExp, "3177");

        showAtOnce();
        unfold(*dialog);
        tile->present(data.blockExp, [this] { particles->play(); });
        fadeIn(*coins->coinBack, 0);
        for (Node* part :
             std::initializer_list<Node*>{&dialog->headline(), coins->diamondText, coins->diamondsShining, buttons})
            fadeIn(*part, textsDelay);
        growIn(*nextGoalText, textsDelay);
        sounds().playRewardDialogSfx();
    }

    void btnVideoClick() {
        playClick();
        pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = {this, &NextGoalScreen::onVideoPop},
                                                    .adPlacement = AdPlacements::NewBlockOpen});
    }

    void onVideoPop(bool earned) {
        isDouble = earned;
        if (earned) {
            coinsValue = platform::multiplyClamped(coinsValue, globals().rewardMulti);
            coins->raiseTo(coinsValue);
        }
        buttons->offerVideo(!earned && ads().isRewardedVideoAvailable());
    }

    void showCoinAnim() {
        DiamondsColletionScreenData flyIn{.topBannerCoinPos = awayPosition,
                                          .topBannerCoinSize = awaySize,
                                          .coinText = coins->diamondText,
                                          .coinsAdded = coinsValue,
                                          .onPop = {this, &NextGoalScreen::pop}};
        if (const GameUIManager* hud = GameUIManager::tryInstance())
            flyIn.aimAt(*hud->coinImage, *hud->coinText);
        pushScreen(ScreenType::DiamondsColletionScreen, flyIn);
        dialog->setActive(false);
        scrim->lift();
    }

    void pop() {
        data.onPop(isDouble);
        close();
    }

    Scrim* scrim = nullptr;
    RibbonDialog* dialog = nullptr;
    PrizeBlock* tile = nullptr;
    Particles* particles = nullptr;
    Label* nextGoalText = nullptr;
    RewardAmount* coins = nullptr;
    ClaimButtons* buttons = nullptr;

    int coinsValue = 0;
    /// The video was watched to its end.
    bool isDouble = false;
};

const bool registered = registerScreen<NextGoalScreen>(
    {.type = ScreenType::NextGoalScreen, .isSmallScreen = true, .animationOff = true, .dimsBehind = false});

} // namespace
} // namespace zentiq
