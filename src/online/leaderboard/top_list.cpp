/*
 * Shows a board as a scrolling list and keeps the player visible, either in the list or in a
 * separate bar. Records for both go through describe, which turns them into row descriptions. A
 * fill retires the bar and any waiting scroll, initialises the list, adds the items, completes it
 * and, after a short delay, brings the player's row into view. For a player who is not listed,
 * requestOwnRank fetches the bar's record, and its reply counts only while the board it was asked
 * for is still up.
 */
#include "online/leaderboard/top_list.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/screens/navigation.h"
#include "app/ui/abbreviation.h"
#include "app/ui/kit/buttons.h"
#include "app/ui/list/picture_cache.h"
#include "online/backend/backend_result.h"
#include "online/leaderboard/board_rules.h"
#include "online/leaderboard/row_look.h"
#include "online/profile/name_screen_data.h"
#include "online/profile/portrait.h"
#include "online/sharing/native_share_older.h"
#include "platform/social_login.h"

namespace zentiq {
namespace {

constexpr int shortScoreDigits = 6;
/// A longer score gets lines of its own under the name.
constexpr size_t longestScoreBesideName = 15;
constexpr float widestScore = 330;
constexpr float ownRankWidth = 130;

constexpr double stickyDelay = 0.3;
constexpr size_t firstIndexToSnap = 8;
constexpr size_t rowsAboveSnap = 4;
constexpr double barSeconds = 0.7;
constexpr Ease barEase = ease::outElastic.withOvershoot(0.1f).withPeriod(0.5f);

constexpr TextStyle scoreStyle = style::value.colored(palette::gold);
constexpr TextStyle longScoreStyle = style::caption.colored(palette::gold).aligned(Align::Left).wrapped();

// Lays out list rows and the player's bar alike; only the node for the place differs, so the
// caller passes it in. The score has two labels, one beside the name and one below it, and
// describe fills one of them.
void buildRow(ListviewItem& row, std::unique_ptr<Node> place) {
    auto portrait = ui::make<Portrait>(RowLook::portraitSide);
    // Both pointers are taken here because the portrait is moved into the row further down.
    row.leftImage = portrait->picture;
    row.leftImage2 = portrait->flag;
    row.editLayout() = {.width = Sizing::Fill, .flow = Flow::Column, .padding = RowLook::padding};
    row.add(ui::image(RowLook::background).as(row.backgroundImage).floating().fill(),
            ui::row(Gap::small)
                .fillWidth()
                .height(RowLook::lineHeight)
                .with(std::move(place),
                      ui::tappable().as(row.leftImageButton).margin({.right = Gap::small}).with(std::move(portrait)),
                      ui::label("", RowLook::name).named(RowLook::nameLabel).as(row.leftText1).fill(),
                      ui::label("", scoreStyle).as(row.rightText1).maxWidth(widestScore)),
            ui::label("", longScoreStyle).as(row.leftText2).fillWidth().margin({.left = Gap::small}));
}

void buildListRow(ListviewItem& row, size_t position) {
    // Positions count from 0 and places from 1, so the row at position 0 gets the first medal.
    auto place = ui::make<PlaceBadge>(static_cast<int>(position) + 1);
    row.indexText = &place->label();
    buildRow(row, std::move(place));
}

void buildOwnRankBar(ListviewItem& bar) {
    buildRow(bar, ui::label("", style::value.sized(style::caption.size)).as(bar.indexText).width(ownRankWidth));
}

void onListViewImageClick(const std::string& userId) {
    playClick();
    NativeShareOlder::textShare(userId, "");
}

} // namespace

TopList::TopList() {
    editLayout() = {.flow = Flow::Column, .gap = Gap::small};
    setClipsChildren(true);
    add(ui::make<ListViewManager>(buildListRow, RowLook::gap).as(lvLeaderboard),
        ui::make<ListviewItem>().as(userLB).setUp(buildOwnRankBar).hidden());
    userLB->leftImageButton->setHandler("onBtnUserImageClick", [this] { onBtnUserImageClick(); });
}

void TopList::populateLVLeaderboard(const std::vector<LeaderBoard>& rows) {
    // This also outdates rank requests that are still open, so a request for the new board has to
    // come after the fill.
    hideOwnRank();
    // A scroll still waiting from the last fill holds an index into the old rows.
    stickySetUp.cancel();
    const auto own = std::ranges::find_if(rows, BoardRules::isOwnRow);
    // The player's row must exist before the list can scroll to it.
    lvLeaderboard->initListviewManager(rows.size(), own == rows.end());
    // Only a developer can take a player's id from the list; for anyone else a picture is no button.
    lvLeaderboard->leftImagesTappable = uiGlobals().isDeveloperUser;
    lvLeaderboard->OnLeftImageClick.connect({this, onListViewImageClick});
    // The number shown comes from the order of the records, not from their rank field, so the
    // caller has to pass them already sorted.
    for (int position = 1; const LeaderBoard& row : rows) {
        ListViewItemDesc item = describe(row);
        item.rowIndex = std::to_string(position++);
        lvLeaderboard->addItem(std::move(item));
    }
    lvLeaderboard->itemsCompleted();
    // The task captures the index and not the iterator, since rows belongs to the caller and may
    // be gone when the delay is over.
    if (own != rows.end())
        stickySetUp =
            after(stickyDelay, [this, index = own - rows.begin()] { keepInSight(static_cast<size_t>(index)); });
}

// A listed player needs a full refill. Otherwise a visible bar is rebuilt from the record it
// already holds, without asking for the rank again.
void TopList::showOwnChoice(const std::vector<LeaderBoard>& rows) {
    if (std::ranges::any_of(rows, BoardRules::isOwnRow))
        populateLVLeaderboard(rows);
    else if (userLB->active())
        populateUserLBData();
}

ListViewItemDesc TopList::describe(const LeaderBoard& row) const {
    ListViewItemDesc item{
        .leftImage1Url = PictureCache::pathOf(row.facebookId),
        .leftText1 = BoardRules::getPlayerName(row),
        .leftImage1Sprite = avatarOf(row.avatar),
        // Every row of the country board is of the player's own country.
        .leftImage2Sprite = flagOf(row.type == LeaderBoardTypes::COUNTRY ? BoardRules::ownCountry().name : row.country),
        .backgroundSprite = BoardRules::isOwnRow(row) ? RowLook::ownBackground : RowLook::background,
        .hiddenField1 = row.userId};
    // Scores are parsed into a GMP integer, so they may be longer than the built-in integer types
    // can hold.
    const mpz_class score = AbbreviationUtility::parseScore(row.score);
    // In full display the length of the grouped text decides: 15 characters still go beside the
    // name, 16 go to the label below it.
    if (!isFullScoreDisplayStatus)
        item.rightText1 = AbbreviationUtility::AbbreviateScore(score, shortScoreDigits);
    else if (std::string digits = AbbreviationUtility::groupDigits(score); digits.size() <= longestScoreBesideName)
        item.rightText1 = std::move(digits);
    else
        item.leftText2 = std::move(digits);
    return item;
}

void TopList::keepInSight(size_t ownIndex) {
    // An own index of 8 snaps to row 4, which leaves four rows above the player's; up to index 7
    // the list is not moved. The first index to snap must not be smaller than the rows above, or
    // the unsigned subtraction would wrap around.
    if (ownIndex >= firstIndexToSnap)
        lvLeaderboard->snapTo(lvLeaderboard->row(ownIndex - rowsAboveSnap));
    lvLeaderboard->SetUpLBForUserStickyScore(ownIndex, true);
}

void TopList::requestOwnRank(int type) {
    // The counter's value is stored with the request. If the list was refilled or hidden in the
    // meantime, the values differ and the reply is dropped before its rank is saved. A failed
    // reply or one without a record is dropped as well, and the bar stays hidden.
    const auto onReply = [this, type, askedAt = listsGone](int status, const BackendResult& result) {
        const auto* row = result.as<LeaderBoard>();
        if (askedAt != listsGone || status != Constants::Success || !row)
            return;
        BoardRules::saveUserRank(row->rank, type);
        showOwnRank(*row);
    };
    app().getOwnLeaderBoard({}, type, {this, onReply});
}

void TopList::onActiveChanged(bool) {
    if (!active())
        hideOwnRank();
}

void TopList::hideOwnRank() {
    ++listsGone;
    // A slide that is still running is stopped along with the bar.
    userLB->cancelTweens();
    userLB->setActive(false);
}

void TopList::showOwnRank(const LeaderBoard& row) {
    // The record is kept because the bar is rebuilt from it when the player changes their name or
    // avatar.
    userOwnLB = row;
    populateUserLBData();
    userLB->setActive(true);
    // The bar starts its own height away from its resting place: one that is 150 high moves from
    // -150 to 0.
    userLB->setY(-userLB->size().y);
    userLB->tween().moveY(0, barSeconds).ease(barEase);
}

// Takes the score, flag and rank from the stored record, then replaces the name, picture and
// avatar. The picture and avatar come from the profile, so a choice made after the reply shows at
// once.
void TopList::populateUserLBData() {
    ListViewItemDesc item = describe(userOwnLB);
    item.rowIndex = "Rank:\n" + std::to_string(userOwnLB.rank);
    item.leftText1 = "You";
    item.leftImage1Url = profile().getNewImageUrl();
    item.leftImage1Sprite = avatarOf(profile().avatar);
    item.backgroundSprite = RowLook::ownBackground;
    userLB->bind(item, art::avatarPlaceholder);
}

void TopList::onBtnUserImageClick() {
    playClick();
    // Only a player without a social login gets the name and avatar screen; when it closes, the
    // bar is rebuilt.
    if (!platform::socialLogin().isLoggedIn())
        pushScreen(ScreenType::NameAndAvatarSelectionScreen,
                   NameAndAvatarSelectionScreenData{.onPop = {this, &TopList::populateUserLBData},
                                                    .inputFieldText = profile().firstName});
}

} // namespace zentiq
