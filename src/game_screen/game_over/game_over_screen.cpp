/*
 * Runs the end of a lost game in one or two steps. If a video can still buy a continue, a dialog
 * with a countdown drops in first; a decline, by button, timeout or unfinished video, leads to the
 * score dialog. Without an offer the score dialog comes at once. The game's books are closed only
 * when the score dialog starts, so a rewarded video hands the game back untouched. Playing again
 * reloads the scene.
 */
#include "app/app_manager.h"
#include "app/codes.h"
#include "app/globals.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "app/ui/abbreviation.h"
#include "app/ui/sound_controller.h"
#include "engine/scene/stage.h"
#include "engine/time/routine.h"
#include "game_screen/game_end.h"
#include "game_screen/game_over/game_over_screen_data.h"
#include "online/ads/ads_manager.h"
#include "online/ads/video_ad_data.h"

namespace zentiq {
namespace {

constexpr Sprite countDownRing{"game_over/countdown_ring"};
constexpr float ringSide = 360;
constexpr float mainButtonWidth = 620;
constexpr float mainButtonHeight = 164;
constexpr int scoreDigits = 6;

constexpr float aboveDisplay = 1600;
constexpr float belowDisplay = -2000;
constexpr float yOrgPos = 225;
// Comes to 225 - 150 = 75, so the score dialog rests lower than the offer.
constexpr float scoreDialogY = yOrgPos - 150;
constexpr double dropSeconds = 0.8;
constexpr double removalSeconds = 0.3;
constexpr Ease dropEase = ease::outElastic.withPeriod(0.45f);

constexpr int startCount = 5;
constexpr double tickSeconds = 0.1;
/// Each tick takes this much from the ring and from the count. The count starts one above what it shows first.
constexpr float fillStep = 0.02f;
constexpr float countStep = 0.1f;
constexpr double graceSeconds = 0.3;

// Both the wait and the looping tween belong to the button that the lambda refers to.
void pulse(Node& button, double delay) {
    button.after(delay, [&button] { button.tween().scale(1.2f, 1.4).ease(ease::punch).loop(); });
}

class GameOverScreen : public Screen<GameOverScreenData> {
public:
    GameOverScreen() {
        setCatchesPointer(true);
        add(ui::panel({.color = palette::scrim}).as(backgroundImage).fill().alpha(0),
            ui::stack().as(gameOverDialog).fill().with(continuePanel(), scoreDialog()));
    }

    void OnBtnBack() override { onBtnPlay(); }
    // Holding a finger on the screen shows the board.
    void onPress() override { showDialogs(false); }
    void onRelease() override { showDialogs(true); }

private:
    // Built above the display, where it stays until `offerContinue` drops it in.
    Build<Dialog> continuePanel() {
        return ui::dialog({"CONTINUE?", [this] { btnCountDownCloseClick(); }, "btnCountDownCloseClick"})
            .as(countDownDialog)
            .at(0, aboveDisplay)
            .with(ui::panel({.color = palette::well, .radius = PanelStyle::round})
                      .size(ringSide)
                      .with(ui::image(countDownRing).as(countDownImage).fill(),
                            ui::label(std::to_string(startCount), style::hero.sized(170)).as(countText)),
                  ui::paragraph("Watch a video and keep your board"),
                  ui::button("Continue", ButtonColor::Amber, art::video)
                      .as(videoBtn)
                      .size(mainButtonWidth, mainButtonHeight)
                      .onClick("btnVideoClick", [this] { btnVideoClick(); }));
    }

    // Built inactive and above the display; its texts are filled in by `open`, and
    // `startGameOverAnim` activates it and moves it down.
    Build<Dialog> scoreDialog() {
        return ui::dialog({"GAME OVER"})
            .as(GameOverDialog)
            .at(0, aboveDisplay)
            .hidden()
            .column(Gap::medium)
            .with(ui::stack().with(ui::glow(460, palette::violet), ui::image(art::brokenBlock).size(260)),
                  ui::well().column().with(ui::label("SCORE", style::caption),
                                           ui::label("", style::hero.sized(128)).as(scoreText).fillWidth()),
                  ui::card()
                      .row(Gap::small)
                      .with(ui::image(art::crown).size(96), ui::label("Best", style::heading), ui::spacer(),
                            ui::label("", style::amount.sized(style::title.size)).as(bestScoreText)),
                  ui::button(Texts::ButtonsTexts::play, ButtonColor::Green, Sprite::icon("replay"))
                      .as(btnPlay)
                      .size(mainButtonWidth, mainButtonHeight)
                      .margin({.top = Gap::small})
                      .onClick("onBtnPlay", [this] { onBtnPlay(); }),
                  ui::label("Touch and hold to see the board", style::caption));
    }

    // The score texts are set before the branch, since both paths end at the same score dialog
    // unless a video saves the game.
    void open() override {
        app().currentScene(SceneTypes::GAME_END);
        showAtOnce();
        backgroundImage->tween().alpha(1, removalSeconds);
        scoreText->setMarkup(AbbreviationUtility::AbbreviateScore(data.score, scoreDigits));
        bestScoreText->setMarkup(AbbreviationUtility::AbbreviateScore(profile().maxScore, scoreDigits));

        if (canContinueWithVideo()) {
            offerContinue();
        } else {
            countDownDialog->setActive(false);
            startGameOverAnim();
        }
        sounds().playGameOverSfx();
    }

    void offerContinue() {
        // The task is kept so that an answer can stop the count before it declines by itself.
        countDown = start(runCountDown());
        countDownDialog->tween().moveY(yOrgPos, dropSeconds).ease(dropEase.withOvershoot(0.35f));
        pulse(*videoBtn, 0.7);
    }

    // Stepped in single precision, so that the ring reaches nothing at the tick that shows 0, 5.1 s in.
    Routine runCountDown() {
        float fillValue = 1;
        float numCount = startCount + 1;
        countDownImage->setFill(Image::Fill::Radial, fillValue);
        do {
            // After 15 ticks, 1.5 s in, the ring stands near 0.7 and the count near 4.5, which the
            // cast below cuts to 4.
            co_await seconds(tickSeconds);
            fillValue -= fillStep;
            // The last tick steps a little below zero, to about -0.02, which is no valid share of
            // a ring.
            countDownImage->setFill(Image::Fill::Radial, std::clamp(fillValue, 0.0f, 1.0f));
            numCount -= countStep;
            if (numCount > 0)
                countText->setText(std::to_string(static_cast<int>(numCount)));
        } while (fillValue > 0);
        // The empty ring and the 0 stay up for this long, and the offer can still be taken
        // meanwhile.
        co_await seconds(graceSeconds);
        // Cancels this very task through `closeOffer`, so it has to stay the last statement.
        declineOffer();
    }

    // The offer takes one answer.
    void closeOffer() {
        // Without this the count would run on behind the video and decline an offer that was
        // already taken.
        countDown.cancel();
        countDownDialog->setInteractive(false);
    }

    void btnVideoClick() {
        playClick();
        closeOffer();
        pushScreen(ScreenType::VideoAd,
                   VideoAdData{.onPop = {this, &GameOverScreen::onVideoPop}, .adPlacement = AdPlacements::OnGameOver});
    }

    void onVideoPop(bool giveReward) {
        // The button goes whatever the outcome, so one offer leads to one video at most.
        videoBtn->setActive(false);
        if (!giveReward)
            return declineOffer();
        // The used life is counted before the game is handed back. `endCurrentGame` is not called
        // on this path, so the core may go on saving.
        countContinue();
        data.onPop();
        close();
    }

    void btnCountDownCloseClick() {
        playClick();
        declineOffer();
    }

    void declineOffer() {
        closeOffer();
        // The elastic drop takes 0.8 s and may still be moving the dialog; left running, it would
        // work against the removal.
        countDownDialog->cancelTweens();
        countDownDialog->tween().moveY(belowDisplay, removalSeconds).then([this] {
            countDownDialog->setActive(false);
        });
        // Does not wait for the removal: the score dialog starts down after 0.2 s, while the offer
        // is still leaving for 0.3 s.
        startGameOverAnim();
    }

    void startGameOverAnim() {
        // Done before anything moves, so that ending the game does not depend on the animation
        // being watched to its end. The `false` marks a game that was lost, not reset.
        endCurrentGame(data.playTime, false);
        btnPlay->setAlpha(0);
        btnPlay->tween().delay(0.5).alpha(1, 0.3);
        GameOverDialog->setActive(true);
        // The interstitial is asked for when the dialog has landed, 0.2 + 0.8 = 1 s after this
        // point, so it does not cover the drop.
        GameOverDialog->tween()
            .delay(0.2)
            .moveY(scoreDialogY, dropSeconds)
            .ease(dropEase.withOvershoot(0.15f))
            .then([] { ads().showInterstitial(AdPlacements::OnGameOver); });
        pulse(*btnPlay, 0.6);
    }

    void onBtnPlay() {
        playClick();
        stage().loadScene(stage().sceneName());
    }

    // Switches the scrim and the common parent only. Each dialog keeps its own active state, so a
    // release brings back just the one that was showing.
    void showDialogs(bool shown) {
        backgroundImage->setActive(shown);
        gameOverDialog->setActive(shown);
    }

    Node* backgroundImage = nullptr;
    /// Holds both of the boxes.
    Node* gameOverDialog = nullptr;

    Node* countDownDialog = nullptr;
    Image* countDownImage = nullptr;
    Label* countText = nullptr;
    Node* videoBtn = nullptr;
    Task countDown;

    // Differs by case alone from `gameOverDialog`, which is the parent of this box.
    Node* GameOverDialog = nullptr;
    Label* scoreText = nullptr;
    Label* bestScoreText = nullptr;
    Node* btnPlay = nullptr;
};

// The value itself is not read here; its initialiser is what makes the screen known to the app.
const bool registered = registerScreen<GameOverScreen>(
    {.type = ScreenType::GameOverScreen, .isSmallScreen = true, .animationOff = true, .dimsBehind = false});

} // namespace
} // namespace zentiq
