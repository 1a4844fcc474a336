#include "app/app_manager.h"
#include "app/globals.h"
#include "drive/samples.h"
#include "online/leaderboard/leaderboard_data.h"
#include "online/profile/name_screen_data.h"
#include "online/profile/profile_data.h"

namespace zentiq {
namespace {

LeaderboardData leaderboard() {
    app().updateUserProfileToCloud();
    // Uses up the nickname prompt's turn, so that the board opens by itself.
    app().doShowNameChangerPopup();
    return {};
}

const bool added = addSamples({
    {ScreenType::LeaderBoard, leaderboard},
    {ScreenType::Profile, [] { return ProfileData{.userId = profile().userId}; }},
    {ScreenType::NameAndAvatarSelectionScreen,
     [] { return NameAndAvatarSelectionScreenData{.inputFieldText = profile().firstName}; }},
    {ScreenType::NameChangeScreen, [] { return NameChangeScreenData{}; }},
});

} // namespace
} // namespace zentiq
