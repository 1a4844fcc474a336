#include "app/constants.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"
#include "app/screens/screens_manager.h"
#include "online/ads/ads_manager.h"
#include "online/ads/video_ad_data.h"
#include "rewards/quests/daily_quest_manager.h"

#include <utility>

namespace zentiq {
namespace {

constexpr double requestDelay = 0.5;
constexpr double startTimeout = 8;
constexpr double errorDialogEntrance = 0.2;

/// Runs one rewarded video behind the loader, with the music off. It has nothing of its own to show.
class VideoAd : public Screen<VideoAdData> {
public:
    // A scene load ends the screen without a clean-up.
    ~VideoAd() override { restoreMusicSetting(); }

    void CleanUp() override {
        soundSettingRestore();
        Screen::CleanUp();
    }

    void OnBtnBack() override {
        playClick();
        pop();
    }

    /// Plays through an ending without a video.
    void testCase(int state) {
        videoAdCallBack(state);
        DailyQuestManager::instance().updateDailyQuestData(DailyQuestTypes::Video, 1);
    }

private:
    void open() override {
        pushScreen(ScreenType::Loader, LoaderData{.onPop = {this, &VideoAd::pop}});
        after(requestDelay, [this] { showVideoAd(); });
        after(startTimeout, [this] { videoStartTimeout(); });
    }

    void showVideoAd() {
        musicStatus = std::exchange(globals().gameSettings.music, false);
        EventBusManager::publishEvent(EvtType::MusicSettingChange);
        ads().showRewardBaseAd(statusCallBack(), data.adPlacement);
    }

    /// It belongs to the scene, because a video that starts after the time-out still takes the error dialog down.
    Callback<int> statusCallBack() {
        const Callback<int> screen{this, &VideoAd::videoAdCallBack};
        return {&ScreensManager::instance(), [screen, isErrorUp = showVideoInfoPanelOnTop](int status) {
                    if (status == Constants::VideoPlayStarts && std::exchange(*isErrorUp, false))
                        popScreen(ScreenType::InfoDialog);
                    screen(status);
                }};
    }

    void videoAdCallBack(int status) {
        log::info("videoAdCallBack() status: {}", status);
        isVideoStarted = true;
        if (status == Constants::Failure) {
            showVideoError();
        } else if (status != Constants::VideoPlayStarts) {
            isVideoCompleted = status == Constants::Success;
            pop();
        }
    }

    void videoStartTimeout() {
        if (isVideoStarted)
            return;
        *showVideoInfoPanelOnTop = true;
        showVideoError();
    }

    void showVideoError() {
        soundSettingRestore();
        const Callback<> closeScreen{this, &VideoAd::pop};
        const auto onDismissed = [closeScreen, isErrorUp = showVideoInfoPanelOnTop] {
            *isErrorUp = false;
            closeScreen();
        };
        pushScreen(ScreenType::InfoDialog,
                   InfoData{.title = "VIDEO AD",
                            .infoText = "Video is unavailable at the moment.\nPlease try later.",
                            .showOppsImage = true,
                            .textAlignment = Align::Bottom,
                            .onPop = Callback<>::unowned(onDismissed)});
        after(errorDialogEntrance, closeScreen);
    }

    void pop() {
        popScreen(ScreenType::Loader);
        soundSettingRestore();
        std::exchange(data.onPop, {})(isVideoCompleted);
        close();
    }

    void soundSettingRestore() {
        if (restoreMusicSetting())
            EventBusManager::publishEvent(EvtType::MusicSettingChange);
    }

    /// False when there was nothing to restore.
    bool restoreMusicSetting() {
        const auto saved = std::exchange(musicStatus, std::nullopt);
        if (saved)
            globals().gameSettings.music = *saved;
        return saved.has_value();
    }

    /// The player's setting, while it is overridden.
    std::optional<bool> musicStatus;
    bool isVideoStarted = false;
    bool isVideoCompleted = false;
    /// Shared with the callbacks that outlive the screen.
    std::shared_ptr<bool> showVideoInfoPanelOnTop = std::make_shared<bool>(false);
};

// Every opening is a new object, so nothing that is left of one can act on the next.
const bool registered = registerScreen<VideoAd>(
    {.type = ScreenType::VideoAd, .isSmallScreen = true, .animationOff = true, .dimsBehind = false, .destroyIt = true});

} // namespace
} // namespace zentiq
