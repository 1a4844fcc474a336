#pragma once

#include "app/common.h"
#include "engine/audio/audio_source.h"

#include <array>

namespace zentiq {

/// What the music needs to know of the game screen, which holds one for as long as it lives.
struct GameProgress : Instance<GameProgress> {
    /// The game is over and its end dialog is up.
    bool gameCompleted = false;
};

/// Every sound effect with the haptic pulse that goes with it, and the music. It minds the player's settings, so
/// callers need not.
class SoundController : public Instance<SoundController>, public Owner {
public:
    SoundController();

    void playClickEffects();
    void playNewBlockOpenSfx();
    void playBoardFillAlertSfx();
    void playNewBlockAddedSfx();
    void playBlockEliminatedSfx();

    void playBlockSelectionSfx();
    void playBlockMergeSfx();
    void playBlockPlaceSfx() { play(blockPlacedSource); }
    void playDoubleupAnimSfx() { play(doubleupAnimSource); }
    void playBlockEliminationSfx() { play(blockDestorySource); }
    void playMergeTextSfx() { play(mergeTextSource); }
    void playComboTextSfx() { play(comboTextSource); }
    void playConfettiSfx() { play(confettiSource); }
    void playGameOverSfx() { play(gameOverSource); }
    void playOMMSfx() { play(OMMSource); }
    void playGameOpenSfx() { play(gameOpenSource); }
    void playPowerupClickSfx() { play(powerUpClickSource); }
    void playSmashSfx() { play(smashSource); }
    void playShuffleSfx() { play(shuffleSource); }
    void playBlock2xSfx() { play(block2xSource); }
    void playBombSfx() { play(bombSource); }
    /// The jingle of the next-goal and created-again dialogs.
    void playRewardDialogSfx() { play(rewardDialogSource); }
    void playAdBreakSfx() { play(adBreakSource); }

    /// Steps to the next merge clip.
    void resetMergeSoundIndex();
    /// The pick-up clips run on from one turn to the next.
    void resetBlockSelectionSoundIndex() {}

    /// Starts or stops the music to suit the setting and the scene.
    void setupMusic();
    void playMusic();
    void stopMusic() { musicSource.stop(); }
    void onAdClosed();

    // The developer's sound screen sets the volumes of these five.
    AudioSource clickSource{"click"};
    AudioSource blockMergSource;
    /// Lends its volume to the pool that plays the pick-up clips.
    AudioSource blockSelectionSource;
    AudioSource gameOverSource{"game_over"};
    AudioSource gameOpenSource{"game_open"};

    AudioSource musicSource{"music", AudioSource::Repeat::Forever};

private:
    static void play(AudioSource& source);

    AudioSource newBlockOpenSource{"new_block"};
    AudioSource boardFillAlertSource{"board_alert"};
    AudioSource blockAddedSource{"block_added"};
    AudioSource blockEliminatedSource{"block_eliminated"};
    AudioSource doubleupAnimSource{"double_up"};
    AudioSource blockDestorySource{"blocks_removed"};
    AudioSource mergeTextSource{"praise"};
    AudioSource comboTextSource{"combo"};
    AudioSource confettiSource{"confetti"};
    AudioSource OMMSource{"out_of_moves"};
    AudioSource powerUpClickSource{"power_up"};
    AudioSource smashSource{"smash"};
    AudioSource shuffleSource{"shuffle"};
    AudioSource block2xSource{"times2"};
    AudioSource bombSource{"bomb"};
    AudioSource blockPlacedSource{"place"};
    AudioSource rewardDialogSource{"reward"};
    AudioSource adBreakSource{"ad_break"};
    std::array<AudioSource, 3> audioSourceList;
    size_t mergeClipIndex = 0;
    size_t blockSelectionIndex = 0;
};

inline SoundController& sounds() {
    return SoundController::instance();
}

} // namespace zentiq
