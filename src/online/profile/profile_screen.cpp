/*
 * The profile card, for the player's own profile or another's. open passes the requested id to
 * loadUserProfile, which fills the card at once from the local profile or asks the backend and
 * waits for onPlayerProfile; both routes meet in populateProfile. Signing in or out and renaming
 * come back through reloadOwnCard, which follows the current profile instead of the id the screen
 * was opened with. showsOwnCard remembers which kind of card is up.
 */
#include "online/profile/profile_screen.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/countries.h"
#include "app/globals.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/texts.h"
#include "app/ui/abbreviation.h"
#include "app/ui/kit/celebration.h"
#include "app/ui/list/picture_cache.h"
#include "devtools/developer_panel.h"
#include "engine/base/utf8.h"
#include "online/backend/backend_result.h"
#include "online/profile/account_section.h"
#include "online/profile/collected_blocks.h"
#include "online/profile/name_screen_data.h"
#include "online/profile/portrait.h"
#include "online/profile/rank_tile.h"
#include "platform/parse.h"
#include "platform/social_login.h"
#include "rewards/gifts/gift_manager.h"

namespace zentiq {
namespace {

constexpr float portraitSide = 230;
constexpr float crownSide = 96;
constexpr int bestScoreDigits = 6;
constexpr int shortestEditedName = 5;
constexpr float toastY = -775;

// The content starts 0.023 seconds after the page, so the two spring in one after the other.
constexpr double backgroundDelay = 0.033;
constexpr double contentDelay = 0.056;

} // namespace

// The as calls store the widgets in the members that the other methods use. The country tile
// starts with the globe, as flagOf knows no country with an empty name.
Profile::Profile() {
    add(ui::page(closable(Texts::ProfileTexts::title))
            .as(page)
            .with(playerCard(),
                  ui::row(Gap::medium)
                      .fillWidth()
                      .with(ui::make<RankTile>("GLOBAL RANK", art::globe).as(globalRank),
                            ui::make<RankTile>("COUNTRY RANK", flagOf({})).as(countryRank)),
                  ui::make<CollectedBlocks>().as(collectedBlocks),
                  ui::make<AccountSection>(Callback<>{this, &Profile::reloadOwnCard}).as(syncSection)),
        ui::make<Notification2>().as(noti).at(0, toastY),
        ui::make<DeveloperPanel>([this] { OnBtnBack(); }).as(devPanel));
    // Has to follow the add above, which sets both page and devPanel.
    page->corner().add(devPanel->opener(*page).as(devMainBtn));
    page->corner().add(ui::iconButton(art::gift, ButtonColor::Green)
                           .as(giftButton)
                           .onClick("onBtnGiftClick", [] { GiftManager::instance().onBtnGiftClick(); })
                           .with(ui::badge()));
}

Build<Panel> Profile::playerCard() {
    return ui::card()
        .row(Gap::large + Gap::small)
        .padding({Gap::large, Gap::medium, Gap::medium, Gap::large})
        .with(ui::make<Portrait>(portraitSide).as(portrait),
              ui::column(Gap::tiny).fillWidth().with(
                  ui::row(Gap::small)
                      .fillWidth()
                      .height(Metrics::touchTarget)
                      .with(ui::label("", style::heading.aligned(Align::Left).wrapped()).as(nameText).fill(),
                            ui::iconButton(Sprite::icon("edit"), ButtonColor::Blue)
                                .as(pencilImage)
                                .onClick("onBtnNameChangeClick", [this] { onBtnNameChangeClick(); })),
                  ui::row(Gap::small)
                      .fillWidth()
                      .with(ui::image(art::crown).size(crownSide),
                            ui::label("", style::amount.aligned(Align::Left)).as(bestScoreText).fillWidth())));
}

void Profile::open() {
    devMainBtn->setActive(uiGlobals().isDeveloperUser);
    showDeveloperTools();
    const std::string userId = data.userId;
    loadUserProfile(userId);
    // The player may leave the sign-in's loader before the flow ends, and the card is to show whoever it signed in.
    app().onSignInFlowEnded.connect({this, &Profile::onSignInFlowEnded});
    // The gift button is switched by this callback, which GiftManager calls with whether a gift is
    // waiting.
    GiftManager::instance().init({this, [this](bool waiting) { giftButton->setActive(waiting); }});
}

// Also the way out when another player's card cannot be shown: the loader and the error dialog
// both carry it as their onPop.
void Profile::pop() {
    data.onPop();
    close();
}

void Profile::showDeveloperTools() {
    devPanel->setActive(uiGlobals().isDeveloperUser);
}

// Takes the id from the profile, not from data, because a sign-in may have put another player
// there. The developer panel is refreshed too, since the account decides who is a developer.
void Profile::reloadOwnCard() {
    showDeveloperTools();
    loadUserProfile(profile().userId);
}

void Profile::onSignInFlowEnded() {
    // The flag is used rather than comparing ids: after a sign-in the profile may hold a new id,
    // and data.userId would no longer match it. Someone else's card is left alone.
    if (!showsOwnCard)
        return;
    uiGlobals().isDeveloperUser = app().isDeveloper();
    reloadOwnCard();
}

// Another player's card hides the account section and the pencil, which act on the local profile
// only.
void Profile::loadUserProfile(const std::string& userId) {
    const bool own = userId == profile().userId;
    showsOwnCard = own;
    syncSection->setActive(own);
    pencilImage->setActive(own);
    // The loaders go up before the requests below, so that a quick answer is not covered by them.
    globalRank->showLoader();
    countryRank->showLoader();
    if (!own) {
        // The loader is pushed before the request goes out, since onPlayerProfile takes it down.
        pushScreen(ScreenType::Loader, LoaderData{.onPop = {this, &Profile::pop}});
        return app().getPlayerProfile(userId, {this, &Profile::onPlayerProfile});
    }
    // Needed on each reload, as a sign-in or sign-out changes which buttons apply.
    syncSection->updateSyncBtnUI();
    globalRank->request(LeaderBoardTypes::GLOBAL);
    countryRank->request(LeaderBoardTypes::COUNTRY);
    populateProfile(profile());
}

void Profile::onPlayerProfile(int status, const BackendResult& result) {
    popScreen(ScreenType::Loader);
    // Both are required: a success without a UserProfile in it is treated as a failure, and so is
    // a profile that comes with another status.
    if (const auto* player = result.as<UserProfile>(); player && status == Constants::Success)
        return populateProfile(*player);
    // There is nothing to show on the card, so closing the dialog closes the screen through pop.
    pushScreen(ScreenType::InfoDialog, InfoData{.title = Texts::ProfileTexts::title,
                                                .infoText = Texts::noInternetMsg,
                                                .showOppsImage = true,
                                                .textAlignment = Align::Bottom,
                                                .onPop = {this, &Profile::pop}});
}

// Fills the card the same way for both kinds of player and leaves the rank numbers to
// loadUserProfile.
void Profile::populateProfile(const UserProfile& player) {
    nameText->setText(player.firstName);
    bestScoreText->setMarkup(AbbreviationUtility::AbbreviateScore(player.maxScore, bestScoreDigits));
    collectedBlocks->show(countCollectedBlocks(player.blocks));

    // A missing id and an empty one are treated alike.
    const std::string facebookId = player.facebookId.value_or("");
    // A social picture is asked for only if the player is logged in to the network or the cache
    // already holds it. Otherwise the placeholder shows, even if the profile names an avatar.
    // Without an id, setPicture is left to show the avatar.
    if (facebookId.empty() || platform::socialLogin().isLoggedIn() || PictureCache::holds(facebookId))
        portrait->setPicture(PictureCache::profilePathOf(facebookId), player.avatar);
    else
        portrait->picture->show(art::avatarPlaceholder);

    const Country* country = countryByName(player.country);
    // The subtraction gives an index only as long as countryByName returns a pointer into the
    // countries() array; -1 is logged for an unknown name.
    log::info("country: {}, index: {}", player.country, country ? country - countries().data() : -1);
    if (country) {
        portrait->flag->show(flagOf(player.country));
        countryRank->picture().setSprite(flagOf(player.country));
    }
}

void Profile::onBtnNameChangeClick() {
    // The social network supplies the name of whoever is signed in to it.
    if (platform::socialLogin().isLoggedIn())
        return;
    playClick();
    // The screen writes name and avatar to the profile before it calls onPop, so reloadOwnCard
    // shows the new values.
    pushScreen(ScreenType::NameAndAvatarSelectionScreen,
               NameAndAvatarSelectionScreenData{.onPop = {this, &Profile::reloadOwnCard},
                                                .inputFieldText = profile().firstName});
}

void Profile::onNameEndEditingInputField(const std::string& text) {
    if (text == profile().firstName)
        return;
    if (utf8::length(platform::replaceAll(text, " ", "")) >= shortestEditedName) {
        profile().firstName = text;
        app().updateUserProfile(profile(), true);
    } else {
        showNotification("Name should have at least 5 characters");
    }
    nameText->setText(profile().firstName);
}

void Profile::showNotification(std::string_view text) {
    noti->show(text);
}

// Stops tweens still running on this screen before starting new ones. The page and its content
// then spring in separately, each with its own delay.
void Profile::playEntrance() {
    cancelTweens();
    showAtOnce();
    springIn(*page, backgroundDelay);
    springIn(page->content(), contentDelay);
}

namespace {

// Initialising this constant registers the screen under ScreenType::Profile.
const bool registered = registerScreen<Profile>({.type = ScreenType::Profile});

} // namespace
} // namespace zentiq
