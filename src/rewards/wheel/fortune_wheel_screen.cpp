/*
 * Runs the lucky wheel screen, from free spinning through the video to the prize. Opening sets out
 * the prizes and starts a routine that turns the wheel each frame until its motion is at rest. An
 * earned video picks the stopping angle, works out the sector that will be under the pointer and
 * pays at once; the routine then brings the wheel there and shows the result. If the day's spin is
 * used up, the button is switched off and a countdown runs instead, while the wheel keeps turning.
 */
#include "app/app_manager.h"
#include "app/codes.h"
#include "app/records/rewards.h"
#include "app/screens/screen.h"
#include "app/ui/sound_controller.h"
#include "engine/time/routine.h"
#include "engine/time/timeline.h"
#include "online/ads/video_ad_data.h"
#include "platform/random.h"
#include "rewards/prize_pieces.h"
#include "rewards/wheel/fortune_wheel_screen_data.h"
#include "rewards/wheel/wheel_view.h"

namespace zentiq {
namespace {

constexpr int usualBasePrize = 100;
constexpr float headlineHeight = 130;
constexpr float footHeight = 170;
constexpr double countdownStep = 1;

/// In whole seconds, to 23:59:59 of `day`.
TimeSpan timeLeftOf(DateTime day) {
    // `day` must be a midnight. Part seconds are dropped and one more second is counted as gone,
    // so at 12:00:00 the result is 11:59:59, and at 23:59:59 it is zero.
    const int64_t secondsGone = (now().ticks() - day.ticks()) / TimeSpan::ticksPerSecond;
    return TimeSpan::fromDays(1) - TimeSpan{(secondsGone + 1) * TimeSpan::ticksPerSecond};
}

/// The wheel turns until a video has been watched, and then comes to rest on the day's prize.
class FortuneWheelScreen : public Screen<FortuneWheelScreenData> {
public:
    FortuneWheelScreen() {
        add(ui::page(closable("LUCKY WHEEL"))
                .align(Align::Centre)
                .with(ui::stack()
                          .height(headlineHeight)
                          .margin({.bottom = Gap::medium})
                          .with(ui::label("", style::heading.colored(palette::gold)).as(hint),
                                ui::diamonds(ui::label("", style::hero).as(prizeText)).as(prize).hidden(),
                                // Over the wheel, so that the switched-off button below keeps its place.
                                ui::make<ComeBackTimer>("Come back after").as(timer)),
                      ui::make<WheelView>().as(wheel).with(confettiBurst().as(confetti)),
                      ui::stack()
                          .height(footHeight)
                          .with(ui::make<ExButton2>("Stop", ButtonColor::Amber, art::video)
                                    .as(stopBtn)
                                    .width(mainButtonWidth)
                                    .onClick("onBtnWheelStopClick", [this] { onBtnWheelStopClick(); }),
                                ui::button("Claim", ButtonColor::Green)
                                    .as(claimBtn)
                                    .width(mainButtonWidth)
                                    .hidden()
                                    .onClick("onBtnClaimClick", [this] { OnBtnBack(); }))));
    }

    // Shared by the Claim button and the end of the countdown. landed is still 0 if no video was
    // earned, so the opener is then told of no win.
    void OnBtnBack() override {
        playClick();
        data.onPop(landed);
        close();
    }

private:
    void open() override {
        const auto videoReward = app().getReward(RewardTypes::VIDEOAD);
        // Without a video reward record the base is 100, which wheelPrizes spreads to 120, 80,
        // 140, 60, 160, 40, 180 and 20.
        rewardsList = wheelPrizes(videoReward ? videoReward->hints : usualBasePrize);
        wheel->showPrizes(rewardsList);
        // The motion has no target yet, so the wheel turns at full speed until a video is earned.
        start(updateWheelAnim());

        const bool isAvailable = app().isWheelAvailable();
        hint->setText("Stop the wheel and win diamonds!");
        hint->setActive(isAvailable);
        // A spent wheel still shows its button, switched off, beside the countdown.
        stopBtn->setActive(true);
        stopBtn->setInteractable(isAvailable);
        timer->setActive(!isAvailable);
        if (!isAvailable)
            runCountdown(now().date());
    }

    // Calls itself again each second with the same `day`, so the target stays the end of the day
    // on which the screen opened. Once no time is left, past midnight included, the screen closes.
    void runCountdown(DateTime day) {
        timer->show(timeLeftOf(day));
        after(countdownStep, [this, day] { timeLeftOf(day) > TimeSpan{} ? runCountdown(day) : OnBtnBack(); });
    }

    void onBtnWheelStopClick() {
        playClick();
        pushScreen(ScreenType::VideoAd,
                   VideoAdData{.onPop = {this, &FortuneWheelScreen::onVideoAdPop}, .adPlacement = AdPlacements::Wheel});
    }

    void onVideoAdPop(bool earned) {
        // The wheel keeps turning and the button stays as it was, so the player can try again.
        if (!earned)
            return;
        // Hidden before the spin is settled, so that a second video cannot be started for it.
        stopBtn->setActive(false);
        hint->setText("Good luck!");
        // Stops fall on whole sectors, so a sector's centre ends up under the pointer. A draw of 3
        // gives 135 degrees and sector (2 + 8 - 3) % 8 = 7, which pays 20 with a base of 100.
        const int finalAngle = platform::Random::instance().range(0, wheelSectors) * sectorDegrees;
        motion.aimAt(static_cast<float>(finalAngle));
        prizeSector = sectorUnderPointer(finalAngle);
        // Paid now, so that leaving before the wheel rests loses nothing.
        landed = app().availWheelReward(rewardsList[static_cast<size_t>(prizeSector)]);
    }

    // Ends only after aimAt has set a target. The last advance puts the angle exactly on that
    // target, and turnTo shows it before the loop ends.
    Routine updateWheelAnim() {
        while (!motion.isAtRest()) {
            // Time is measured across the wait, so the distance turned follows elapsed time and
            // not the number of frames.
            const double frameStart = Timeline::instance().now();
            co_await nextFrame();
            motion.advance(static_cast<float>(Timeline::instance().now() - frameStart));
            wheel->turnTo(motion.angle());
        }
        showPrize();
    }

    void showPrize() {
        wheel->celebrate(prizeSector);
        confetti->play();
        sounds().playConfettiSfx();
        hint->setActive(false);
        prizeText->setText(fmt::format("+{}", landed));
        // Claim appears even when the prize is skipped, as a way to leave.
        for (Node* part : {prize, claimBtn}) {
            // A full purse took nothing, so no prize is shown.
            if (part == prize && landed == 0)
                continue;
            part->setActive(true);
            springIn(*part, 0);
        }
    }

    Label* hint = nullptr;
    Node* prize = nullptr;
    Label* prizeText = nullptr;
    WheelView* wheel = nullptr;
    Particles* confetti = nullptr;
    ExButton2* stopBtn = nullptr;
    Node* claimBtn = nullptr;
    ComeBackTimer* timer = nullptr;

    WheelSpin motion;
    std::array<int, wheelSectors> rewardsList{};
    int prizeSector = 0;
    // What availWheelReward returned, not the figure on the wheel. The prize text and onPop both
    // use it.
    int landed = 0;
};

const bool registered = registerScreen<FortuneWheelScreen>({.type = ScreenType::FortuneWheelScreen});

} // namespace
} // namespace zentiq
