#include "app/event_bus.h"
#include "app/globals.h"
#include "app/ui/sound_controller.h"
#include "engine/audio/audio.h"
#include "engine/scene/stage.h"
#include "platform/standin/recorded_haptics.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <set>

namespace zentiq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using S = SoundController;

class Sounds : public GameTest {
protected:
    Sounds() {
        Audio::instance().played.connect({&owner, [this](std::string_view clip, float) { heard.emplace_back(clip); }});
    }

    // Walks a table of member pointers: 23 sounds, then the reset of the merge index, which makes
    // the next round use the next merge clip. The final wait leaves time for the clip that is
    // played with a delay.
    void playEverything() {
        for (const auto play : {&S::playClickEffects,        &S::playNewBlockOpenSfx,    &S::playBoardFillAlertSfx,
                                &S::playNewBlockAddedSfx,    &S::playBlockEliminatedSfx, &S::playBlockSelectionSfx,
                                &S::playBlockMergeSfx,       &S::playBlockPlaceSfx,      &S::playDoubleupAnimSfx,
                                &S::playBlockEliminationSfx, &S::playMergeTextSfx,       &S::playComboTextSfx,
                                &S::playConfettiSfx,         &S::playGameOverSfx,        &S::playOMMSfx,
                                &S::playGameOpenSfx,         &S::playPowerupClickSfx,    &S::playSmashSfx,
                                &S::playShuffleSfx,          &S::playBlock2xSfx,         &S::playBombSfx,
                                &S::playRewardDialogSfx,     &S::playAdBreakSfx,         &S::resetMergeSoundIndex})
            (sounds().*play)();
        wait(0.7);
    }

    void enterEmptyScene(const std::string& name) {
        stage().addScene(name, [] { return std::make_unique<Scene>(); });
        stage().loadScene(name);
        wait(0);
    }

    // The event carries no value, so the setting has to be written before it is published.
    static bool musicAfterSwitching(bool on) {
        globals().gameSettings.music = on;
        EventBusManager::publishEvent(EvtType::MusicSettingChange);
        return sounds().musicSource.isPlaying();
    }

    std::vector<std::string> heard;
};

TEST_F(Sounds, EveryClipIsPackaged) {
    // One round is not enough, because the merge clip moves on just once per round.
    for (int round = 0; round < 8; ++round)
        playEverything();
    heard.emplace_back("music");

    // The set drops repeats between rounds, so this counts distinct names, with the hand-added
    // "music" among them.
    EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), 34u);
    for (const std::string& clip : heard)
        EXPECT_GT(Audio::instance().lengthOf(clip), 0.05) << clip;
}

TEST_F(Sounds, SoundsAndVibrationAreSwitchedSeparately) {
    const auto& haptics = standIn<platform::RecordedHaptics>();
    globals().gameSettings.sounds = false;
    playEverything();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(haptics.count, 5);

    globals().gameSettings.sounds = true;
    globals().gameSettings.vibrate = false;
    playEverything();
    EXPECT_EQ(heard.back(), "board_alert") << "it comes late";
    // The count is a running total: still 5 means that the second round added no vibration.
    EXPECT_EQ(haptics.count, 5);
}

TEST_F(Sounds, MergeClipsStepOnlyWhenTold) {
    sounds().playBlockMergeSfx();
    sounds().playBlockMergeSfx();
    sounds().resetMergeSoundIndex();
    sounds().playBlockMergeSfx();
    EXPECT_THAT(heard, ElementsAre("merge_0", "merge_0", "merge_1"));
}

TEST_F(Sounds, MusicPlaysOnlyInARunningGame) {
    enterEmptyScene("Home");
    EXPECT_FALSE(musicAfterSwitching(true));

    enterEmptyScene("Game");
    GameProgress game;
    game.gameCompleted = true;
    EXPECT_FALSE(musicAfterSwitching(true));
    game.gameCompleted = false;
    EXPECT_TRUE(musicAfterSwitching(true));
    game.gameCompleted = true;
    // A finished game keeps music from starting, as above, but does not stop music that is already
    // playing.
    EXPECT_TRUE(musicAfterSwitching(true));
    EXPECT_FALSE(musicAfterSwitching(false));
}

TEST_F(Sounds, TheStoredSettingsReturnAfterAnAd) {
    globals().gameSettings.sounds = false;
    EventBusManager::publishEvent(EvtType::OnRvClosed);
    wait(1.5);
    // The switch is still off after 1.5 and back on by 3.5, counted from the event.
    EXPECT_FALSE(globals().gameSettings.sounds);
    wait(2);
    EXPECT_TRUE(globals().gameSettings.sounds);
}

} // namespace
} // namespace zentiq
