#include "app/launch/damage_recovery.h"

#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/screens/dialogs/dialog_data.h"
#include "game_screen/tutorial/tutorial_state.h"
#include "platform/files.h"

namespace zentiq::DamageRecovery {
namespace {

constexpr auto noticeKey = "DamageNotice";
constexpr auto title = "FRESH START";
constexpr auto progressLostText =
    "Sorry! Your saved progress was damaged, so the game has started afresh. The damaged file was kept aside.";
constexpr auto settingsLostText =
    "Your settings were damaged and have been reset. Your game, best score and diamonds are safe.";

/// The tutorial would start again, and play over the saved board.
void keepSavedGameFromTutorial() {
    if (const auto& player = globals().userProfile; player && !player->savedGame.empty())
        prefs().setInt(PrefKeys::TutorialState, static_cast<int>(TutorialState::Phase1Finished));
}

} // namespace

void takeStock() {
    const auto& files = platform::Files::instance();
    if (files.wasKeptAside(Constants::DatabaseName)) {
        prefs().setString(noticeKey, progressLostText);
    } else if (files.wasKeptAside(platform::preferencesFile)) {
        prefs().setString(noticeKey, settingsLostText);
        keepSavedGameFromTutorial();
    }
}

bool tellPlayer(Callback<> onRead) {
    const std::string notice = prefs().getString(noticeKey);
    if (notice.empty())
        return false;
    prefs().remove(noticeKey);
    pushScreen(ScreenType::InfoDialog, InfoData{.title = title, .infoText = notice, .onPop = std::move(onRead)});
    return true;
}

} // namespace zentiq::DamageRecovery
