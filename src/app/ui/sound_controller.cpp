/*
 * Plays the sound effects, haptic pulses and music, checking the settings when a sound is asked
 * for. The constructor loads those settings, then subscribes to the music switch, to closing ads
 * and to the app's pause and resume, which act on the audio as a whole. Sound and vibration are
 * checked apart, in play and pulse, so either can be off alone.
 */
#include "app/ui/sound_controller.h"

#include "app/event_bus.h"
#include "app/globals.h"
#include "app/scene_names.h"
#include "app/scheduler.h"
#include "app/ui_globals.h"
#include "app/utillites.h"
#include "engine/audio/audio.h"
#include "engine/scene/stage.h"
#include "platform/haptics.h"
#include "platform/lifecycle.h"

#include <algorithm>

namespace zentiq {
namespace {

constexpr std::array mergeClips{"merge_0", "merge_1", "merge_2", "merge_3", "merge_4", "merge_5", "merge_6", "merge_7"};
constexpr std::array selectionClips{"pick_up_0", "pick_up_1", "pick_up_2", "pick_up_3"};
constexpr double boardFillAlertDelay = 0.6;
constexpr double settingsReloadDelay = 2;

const GameSettings& settings() {
    return globals().gameSettings;
}

// The default argument is evaluated at each call, so a changed uiGlobals().hapticType counts from
// the next pulse.
void pulse(platform::HapticType type = uiGlobals().hapticType) {
    if (settings().vibrate)
        platform::Haptics::instance().play(type);
}

} // namespace

SoundController::SoundController() {
    Utillites::loadSettings();
    EventBusManager::subscribe(EvtType::MusicSettingChange, {this, &SoundController::setupMusic});
    EventBusManager::subscribe(EvtType::OnInterstitialClosed, {this, &SoundController::onAdClosed});
    EventBusManager::subscribe(EvtType::OnRvClosed, {this, &SoundController::onAdClosed});

    auto& lifecycle = platform::Lifecycle::instance();
    lifecycle.onPause.connect({this, [] { Audio::instance().setPaused(true); }});
    lifecycle.onResume.connect({this, [] { Audio::instance().setPaused(false); }});
}

void SoundController::play(AudioSource& source) {
    if (settings().sounds)
        source.play();
}

void SoundController::playClickEffects() {
    play(clickSource);
    pulse(platform::HapticType::LightImpact);
}

void SoundController::playNewBlockOpenSfx() {
    play(newBlockOpenSource);
    pulse();
}

void SoundController::playBoardFillAlertSfx() {
    // The setting is checked again when the 0.6 seconds are up, so sounds switched off meanwhile
    // stay silent. The pulse does not wait.
    if (settings().sounds)
        after(boardFillAlertDelay, [this] { play(boardFillAlertSource); });
    pulse();
}

void SoundController::playNewBlockAddedSfx() {
    play(blockAddedSource);
    pulse();
}

void SoundController::playBlockEliminatedSfx() {
    play(blockEliminatedSource);
    pulse();
}

void SoundController::playBlockSelectionSfx() {
    if (!settings().sounds)
        return;
    // Takes the first source that is not playing, so up to three clips can overlap; when all are
    // busy, the first is taken over.
    const auto idle = std::ranges::find(audioSourceList, false, &AudioSource::isPlaying);
    AudioSource& source = idle == audioSourceList.end() ? audioSourceList.front() : *idle;
    source.setVolume(blockSelectionSource.volume());
    source.play(selectionClips[blockSelectionIndex]);
    // Walks 0, 1, 2, 3 and back to 0; with sounds off, the early return leaves it where it is.
    blockSelectionIndex = (blockSelectionIndex + 1) % selectionClips.size();
}

void SoundController::playBlockMergeSfx() {
    if (settings().sounds)
        blockMergSource.play(mergeClips[mergeClipIndex]);
}

void SoundController::resetMergeSoundIndex() {
    // Until this runs, merges repeat the same clip. It moves on by one and only returns to the
    // start from 7, where (7 + 1) % 8 gives 0.
    mergeClipIndex = (mergeClipIndex + 1) % mergeClips.size();
}

// In the game scene with music on, a completed game or a missing GameProgress neither starts nor
// stops the music.
void SoundController::setupMusic() {
    if (!settings().music || stage().sceneName() != SceneNames::game)
        stopMusic();
    else if (const GameProgress* game = GameProgress::tryInstance(); game && !game->gameCompleted)
        musicSource.play();
}

void SoundController::playMusic() {
    if (settings().music && !musicSource.isPlaying())
        musicSource.play();
}

void SoundController::onAdClosed() {
    // A video mutes the game in memory only; reading the settings again undoes that.
    SchedulerManager::addNewEvent({this, Utillites::loadSettings}, settingsReloadDelay, false);
}

} // namespace zentiq
