#pragma once

#include "app/screens/screen.h"
#include "online/profile/profile_data.h"

namespace zentiq {

class AccountSection;
class BackendResult;
class CollectedBlocks;
class DeveloperPanel;
class Notification2;
class Portrait;
class RankTile;
struct UserProfile;

/// A player's card. The player's own also has the account buttons, the name change and the backend's gift.
class Profile : public Screen<ProfileData> {
public:
    Profile();

    void loadUserProfile(const std::string& userId);
    /// Takes a name that was edited in place.
    void onNameEndEditingInputField(const std::string& text);
    void showNotification(std::string_view text);
    /// Grows out of the middle, as an alternative to sliding in.
    void playEntrance();

private:
    Build<Panel> playerCard();
    void open() override;
    void pop();
    void reloadOwnCard();
    void onSignInFlowEnded();
    void showDeveloperTools();
    void onPlayerProfile(int status, const BackendResult& result);
    void populateProfile(const UserProfile& player);
    void onBtnNameChangeClick();

    Page* page = nullptr;
    Portrait* portrait = nullptr;
    Label* nameText = nullptr;
    Node* pencilImage = nullptr;
    Label* bestScoreText = nullptr;
    RankTile* globalRank = nullptr;
    RankTile* countryRank = nullptr;
    CollectedBlocks* collectedBlocks = nullptr;
    AccountSection* syncSection = nullptr;
    Node* giftButton = nullptr;
    Notification2* noti = nullptr;
    DeveloperPanel* devPanel = nullptr;
    Node* devMainBtn = nullptr;
    bool showsOwnCard = false;
};

} // namespace zentiq
