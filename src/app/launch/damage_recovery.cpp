#include "app/launch/damage_recovery.h"

#include "app/constants.h"
#include "app/pref_keys.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/storage/database_manager.h"
#include "game_screen/tutorial/tutorial_state.h"
#include "platform/files.h"

#include <algorithm>

namespace zentiq::DamageRecovery {
namespace {

constexpr auto noticeKey = "DamageNotice";
constexpr auto title = "FRESH START";
constexpr auto progressLostText =
    "Sorry! Your saved progress was damaged, so the game has started afresh. The damaged file was kept aside.";
constexpr auto settingsLostText =
    "Your settings were damaged and have been reset. Your game, best score and diamonds are safe.";

/// A board to come back to, or a best score: either way the tutorial is behind the player.
bool hasPlayed(const UserProfile& player) {
    return !player.savedGame.empty() || std::ranges::any_of(player.maxScore, [](char digit) { return digit != '0'; });
}

/// The profile keeps a copy of the install record, so the install keeps its age and version.
void restoreInstall(const UserProfile& player) {
    const auto installed = DateTime::parse(player.installDt);
    if (!installed || player.installVersion <= 0)
        return;
    // The profile holds the local reading of a local time.
    prefs().setDateTime(PrefKeys::installDt, installed->asLocal());
    prefs().setInt(PrefKeys::installVersion, player.installVersion);
}

void recoverSettings(const std::optional<UserProfile>& player) {
    prefs().setString(noticeKey, settingsLostText);
    if (!player)
        return;
    restoreInstall(*player);
    // The tutorial would start again, and play over the saved board.
    if (hasPlayed(*player))
        prefs().setInt(PrefKeys::TutorialState, static_cast<int>(TutorialState::Phase1Finished));
}

} // namespace

void takeStock() {
    const auto& files = platform::Files::instance();
    if (files.wasKeptAside(Constants::DatabaseName))
        return prefs().setString(noticeKey, progressLostText);

    // Only a first launch has no install record, unless the preferences were lost: emptied, deleted or damaged.
    const bool damaged = files.wasKeptAside(platform::preferencesFile);
    if (!damaged && prefs().has(PrefKeys::installDt))
        return;
    const auto player = database().GetUserProfile();
    if (damaged || (player && hasPlayed(*player)))
        recoverSettings(player);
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
