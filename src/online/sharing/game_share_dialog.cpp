/*
 * Shows a new best score with an offer and a share button, and registers itself as a screen.
 * Opening it fills the texts and decides whether this share is rewarded; a tap shares the picture
 * and, after a short wait, either pays or just closes. With a game HUD present, a fly-in screen
 * aimed at its coin counter comes first and calls payAndPop when it is done; without one the
 * payment is made at once. Both ways end in pop, which tells the opener and closes the dialog.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/records/rewards.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "app/ui/kit/celebration.h"
#include "game_screen/hud/game_ui_manager.h"
#include "online/analytics/analytics.h"
#include "online/sharing/game_share_screen_data.h"
#include "online/sharing/native_share_older.h"
#include "rewards/fly_in/diamonds_colletion_screen_data.h"

namespace zentiq {
namespace {

// A stored value below rewardDone means that the reward is still open. showReward writes 100, and
// the next opening then shows the plain invitation without a diamond.
constexpr auto rewardDoneKey = "RewardShareDone";
constexpr int rewardDone = 100;
constexpr int defaultReward = 300;
constexpr double delayTime = 0.8;

constexpr double scoreDelay = 0.076;
constexpr double textsDelay = 0.06;

constexpr float trophySide = 300;
constexpr float haloSide = 720;
constexpr Vec2 scoreBackSize{640, 140};
constexpr PanelStyle scoreBackStyle{
    .color = palette::well, .radius = PanelStyle::round, .border = 4, .borderColor = palette::gold.withAlpha(0.5f)};
/// The diamond sits in the gap that the offer's text leaves for it.
constexpr float inlineDiamondX = 276;
constexpr float inlineDiamondSide = 56;

/// Invites the player to share a new best score. The first share is rewarded.
class GameShareDialog : public Screen<GameShareScreenData> {
public:
    GameShareDialog() {
        add(ui::make<Scrim>().as(scrim),
            ui::make<RibbonDialog>(closable("NEW BEST!"))
                .as(dialog)
                .with(ui::column(Gap::small).as(scoreRect).with(trophy(), score()), offer(),
                      ui::button(Texts::ButtonsTexts::share, ButtonColor::Green, Sprite::icon("share"))
                          .as(shareBtn)
                          .width(mainButtonWidth)
                          .onClick("onBtnShare", [this] { onBtnShare(); })));
    }

private:
    Build<Node> trophy() {
        return ui::stack().with(ui::make<Halo>(haloSide).as(halo).hidden(), ui::image(art::trophy).size(trophySide));
    }

    Build<Panel> score() {
        return ui::panel(scoreBackStyle)
            .as(scoreBack)
            .size(scoreBackSize.x, scoreBackSize.y)
            .padding(Gap::large, 0)
            .with(ui::label("", style::amount).as(scoreText).fillWidth());
    }

    Build<Label> offer() {
        return ui::label("", style::value)
            .as(infoText)
            .with(ui::image(art::diamond)
                      .as(infoTextDiamondImage)
                      .size(inlineDiamondSide)
                      .floating(Align::Left)
                      .at(inlineDiamondX, 0));
    }

    void open() override {
        scoreText->setMarkup(data.bestScore);
        // A row in the reward table replaces the default of 300, so the offer's text and the
        // fly-in name the table's figure whenever there is one.
        if (const auto reward = app().getReward(RewardTypes::SHARE))
            rewardCount = reward->hints;
        isReward = prefs().getInt(rewardDoneKey) < rewardDone;
        infoText->setText(isReward ? "Share & Get      +" + std::to_string(rewardCount) + " Diamonds."
                                   : "Share with friends and family.");
        infoTextDiamondImage->setActive(isReward);
        analytics().logEvent(StandardEvents::share, "Share Show", 1);

        showAtOnce();
        unfold(*dialog);
        // The halo starts to shine only when the trophy and the score have finished springing in.
        springIn(*scoreRect, scoreDelay).then([this] { halo->shine(); });
        fadeIn(*scoreBack, 0);
        for (Node* part : std::initializer_list<Node*>{&dialog->headline(), scoreText, infoText, shareBtn})
            fadeIn(*part, textsDelay);
    }

    void onBtnShare() {
        // The pending task doubles as a guard: another tap within the 0.8 seconds neither shares
        // again nor queues a second payout.
        if (waitingForShare.running())
            return;
        playClick();
        analytics().logEvent(StandardEvents::share, "Share Click", 1);
        NativeShareOlder::shareGamePicture(std::string("Checkout my New High Score.\n") + Texts::shareTextGame);
        waitingForShare = after(delayTime, [this] { isReward ? showReward() : pop(); });
    }

    void showReward() {
        // The claim is stored before the fly-in starts, so a dialog opened later finds the reward
        // taken even if the payout has yet to come.
        prefs().setInt(rewardDoneKey, rewardDone);
        const GameUIManager* hud = GameUIManager::tryInstance();
        if (!hud)
            return payAndPop();
        // The dialog is hidden but the screen is not closed, because the fly-in's callback comes
        // back to this object.
        dialog->setActive(false);
        scrim->lift();
        DiamondsColletionScreenData flyIn{.coinsAdded = rewardCount, .onPop = {this, &GameShareDialog::payAndPop}};
        flyIn.aimAt(*hud->coinImage, *hud->coinText);
        pushScreen(ScreenType::DiamondsColletionScreen, flyIn);
    }

    void payAndPop() {
        // The offer stands even when the reward table has no row for it.
        if (!app().giveReward(RewardTypes::SHARE))
            app().giveCurrency(rewardCount);
        // Looked up anew instead of being passed along from showReward: the HUD may be gone by the
        // time the fly-in ends, and there may have been none at all.
        if (GameUIManager* hud = GameUIManager::tryInstance())
            hud->updateUserCoins();
        pop();
    }

    void pop() {
        // Called before close, as the callback lives in this screen's own data.
        data.onPop();
        close();
    }

    Scrim* scrim = nullptr;
    RibbonDialog* dialog = nullptr;
    Node* scoreRect = nullptr;
    Halo* halo = nullptr;
    Node* scoreBack = nullptr;
    Label* scoreText = nullptr;
    Label* infoText = nullptr;
    Node* infoTextDiamondImage = nullptr;
    Node* shareBtn = nullptr;

    int rewardCount = defaultReward;
    // Decided once in open, so that the offer on show and what follows the share agree, even after
    // showReward has changed the stored value.
    bool isReward = false;
    Task waitingForShare;
};

// Runs during static initialisation, so the screen can be opened by its type although the class is
// private to this source. With the standard animation off, the entrance is left to the tweens in
// open.
const bool registered = registerScreen<GameShareDialog>(
    {.type = ScreenType::GameShareDialog, .isSmallScreen = true, .animationOff = true, .dimsBehind = false});

} // namespace
} // namespace zentiq
