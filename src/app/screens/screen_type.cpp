/*
 * Turns a screen's number into its name through one fixed table, in which the position of a name
 * is the number it belongs to: position 0 gives "Settings". A new screen needs its name at the
 * matching position.
 */
#include "app/screens/screen_type.h"

#include <array>

namespace zentiq {

std::string_view nameOf(ScreenType type) {
    // Two numbers are not in use.
    static constexpr std::array names{"Settings", "LeaderBoard", "GameOverScreen", "Loader", "InfoDialog", "FBScreen", "Profile", "PublicPolicy", "ChoiceDialogSmallTwoBtns", "InputDialogSmall", "ThemeEditor", "DeveloperScreen", "ChoiceDialog", "DeveloperInputDialog", "ShopManager", "VideoAd", "GameOver8xScreen", "NewLifeScreen", "DailyRewardManager", "ChoiceDialogSmallSingleBtn", "InfoDialogSmall", "AdBreakScreen", "AdsPopup", "ChoiceDialogVariHeight", "GDPRScreen", "NextGoalScreen", "TileEliminationScreen", "DeveloperOptionScreen", "DeveloperSoundScreen", "DeveloperVibrationScreen", "MiniMilestoneScreen", "DiamondsColletionScreen", "BlockSelectionScreen", "GameShareDialog", "PowerUpDestroyDialog", "", "ThemeSelector", "BackgroundSelectorScreen", "HelpScreen", "PlayHelpScreen", "PowerupsHelpScreen", "ScoringHelpScreen", "DailyGiftScreen", "DevDialogsTestScreen", "MutiMergeInfoScreen", "PauseScreen", "NewMileStoneAchievedScreen", "DiamondsAnimScreen", "NewBlockUnlockScreen", "NameChangeScreen", "FortuneWheelScreen", "DailyQuestScreen", "", "DailyRewardScreen", "BlockDoubleUpSreen", "CardsCollectionSubMenu", "CardCollectionCardView", "CardCollectionCardPopup", "RateUsScreen", "NameAndAvatarSelectionScreen", "DevDBScreen", "DevGameScreen", "DoubleUpScreen"};
    // Catches a name that is missing or one too many, but not two that have changed places.
    static_assert(names.size() == static_cast<size_t>(ScreenType::DoubleUpScreen) + 1);
    // The views point at literals, so they stay valid for good. A number past the table makes at()
    // throw std::out_of_range, and the two unused ones give an empty name.
    return names.at(static_cast<size_t>(type));
}

} // namespace zentiq
