/*
 * Shows the leaderboard as tabs over either the rows around the player or a top list. Choosing a
 * board goes through loadLeaderboard, which numbers the request, covers the screen with a loader
 * and passes the reply to showBoard if it is still wanted. showBoard fills the lists, and present
 * sets the tab, the heading and what is visible. Rows that come with the screen's data skip the
 * first request, and the screen then closes with a flight. The last rank view is remembered so
 * that the back button can return to it from a top list.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "app/ui/help/help_screen_data.h"
#include "online/backend/backend_result.h"
#include "online/leaderboard/board_rules.h"
#include "online/leaderboard/board_tabs.h"
#include "online/leaderboard/leaderboard_data.h"
#include "online/leaderboard/rank_view.h"
#include "online/leaderboard/row_look.h"
#include "online/leaderboard/top_list.h"
#include "online/profile/name_screen_data.h"
#include "online/profile/portrait.h"
#include "online/profile/profile_data.h"
#include "online/sign_in/fb_screen_data.h"
#include "platform/parse.h"
#include "platform/social_login.h"

namespace zentiq {
namespace {

using platform::socialLogin;
using Rows = std::vector<LeaderBoard>;

constexpr double entryDelay = 0.2;
constexpr double entrySeconds = 1;
constexpr Ease entryEase = ease::outElastic.withOvershoot(0.1f).withPeriod(0.5f);
constexpr Vec2 shrunkScale{0.1f, 0.05f};
constexpr double flightSeconds = 0.5;

constexpr float toolHeight = 96;
constexpr float scoreButtonWidth = 260;
constexpr float ownPictureSide = 108;
constexpr float podiumSide = 340;
/// A board of no more rows than this leaves most of the screen empty.
constexpr size_t fewPlayers = 2;

std::string_view headingOf(int type) {
    switch (type) {
    case LeaderBoardTypes::WEEKLY: return "Best This Week";
    case LeaderBoardTypes::MONTHLY: return "Best This Month";
    case LeaderBoardTypes::FRIENDS: return "You and Your Friends";
    // The group, country and global boards share these two headings; the selected tab tells them
    // apart.
    default: return BoardRules::isRankView(type) ? "Around You" : "Top 100";
    }
}

Build<Node> emptyPodium() {
    return ui::column(Gap::small)
        .fillWidth()
        .with(ui::image(art::podium).size(podiumSide), ui::label("Plenty of room at the top!", style::heading),
              ui::label("More players show up here as they join.", style::caption));
}

void openOverBoard(ScreenType screen, const std::any& record) {
    playClick();
    pushScreen(screen, record);
}

class LeaderBoardScreen : public Screen<LeaderboardData> {
public:
    // The podium and both lists share one stack. The podium and the top list start hidden, and
    // present later decides which list is seen.
    LeaderBoardScreen() {
        const std::string title = platform::toUpper(Texts::ButtonsTexts::leaderboard);
        auto page = ui::page(closable(title));
        page->corner().add(
            ui::tappable().with(ui::make<Portrait>(ownPictureSide).as(ownPicture)).onClick("onMyImageClick", [this] {
                onMyImageClick();
            }));
        add(std::move(page)
                .column(Gap::small)
                .with(ui::make<BoardTabs>([this](int type) { onBoardClick(type); }).as(tabs), toolRow(),
                      ui::stack().fill().with(ui::stack().as(podium).fill().hidden().with(emptyPodium()),
                                              ui::make<RankView>().as(listUserRank).fill(),
                                              ui::make<TopList>().as(listTop100).fill().hidden()),
                      topListButtons()));
    }

    /// A top list goes back to the rank view that it was reached from.
    void OnBtnBack() override {
        playClick();
        // listUserRank still holds the rows that it was last given, so bringing it back takes no
        // request. From the rank view itself, or when none is remembered, back closes the screen.
        if (lastRankView && listTop100->active())
            present(*lastRankView);
        else
            pop();
    }

private:
    // What present needs to show a board again without having its rows at hand.
    struct ShownBoard {
        int type = 0;
        size_t rowCount = 0;
        /// The player's rank bar will slide in under the rows.
        bool asksForOwnRow = false;
    };

    Build<Node> toolRow() {
        return ui::row(Gap::medium)
            .fillWidth()
            .height(Metrics::touchTarget)
            .with(
                ui::label("", style::heading.aligned(Align::Left)).as(heading).fillWidth().margin({.left = Gap::small}),
                ui::button("Full Score", ButtonColor::Violet)
                    .as(scoreButton)
                    .size(scoreButtonWidth, toolHeight)
                    .setUp([](ExButton& button) {
                        button.label().setStyle(button.label().style().sized(style::caption.size));
                    })
                    .onClick("onBtnLBScoreModeClick", [this] { onBtnLBScoreModeClick(); }),
                ui::iconButton(Sprite::icon("help_outline"), ButtonColor::Violet, toolHeight)
                    .onClick("onBtnScoreAboutClick",
                             [] { openOverBoard(ScreenType::PlayHelpScreen, PlayHelpScreenData{}); }));
    }

    // The Top 100 button asks the tabs for its board at the moment of the tap, so it follows the
    // current tab. Weekly and Monthly leave the tab selection as it is.
    Build<Node> topListButtons() {
        return ui::row(Gap::small)
            .fillWidth()
            .with(ui::button("Weekly", ButtonColor::Blue)
                      .fillWidth()
                      .onClick("onBtnWeeklyClick", [this] { onBoardClick(LeaderBoardTypes::WEEKLY); }),
                  ui::button("Top 100", ButtonColor::Green, art::trophy)
                      .onClick("onBtnByTop100Click", [this] { onBoardClick(tabs->top100Type()); }),
                  ui::button("Monthly", ButtonColor::Blue).fillWidth().onClick("onBtnMonthlyClick", [this] {
                      onBoardClick(LeaderBoardTypes::MONTHLY);
                  }));
    }

    void open() override {
        // A tween left running would work against the entry that starts on the next line.
        cancelTweens();
        tween().delay(entryDelay).moveX(0, entrySeconds).ease(entryEase);
        showOwnPicture();
        // Needed here for the path that shows data.lbList, since only loadLeaderboard sets it
        // otherwise. onProfilePop compares against it.
        boardUserId = profile().userId;
        if (!data.runAnim)
            return loadLeaderboard(LeaderBoardTypes::RELATIVE_GROUP);
        // Logged here because this path does not go through loadLeaderboard, which does it for the
        // others.
        BoardRules::logEvents(LeaderBoardTypes::RELATIVE_GROUP, data.fromHome);
        showBoard(data.lbList);
    }

    void pop() {
        // A reply that arrives during the flight or after leaving must not put up a board or a
        // dialog.
        cancelRequest();
        if (!data.runAnim)
            return leave();
        // A second call during the flight would start another one and run onPop twice.
        if (flight.running())
            return;
        setInteractive(false);
        // The flight takes one second, half of it to shrink and half to move. Only then does the
        // screen vanish and leave, so onPop runs once it has arrived at startPos.
        flight = tween().scale(shrunkScale, flightSeconds).then().moveWorld(data.startPos, flightSeconds).then([this] {
            setScale(0);
            leave();
        });
    }

    void leave() {
        // onPop runs before close, while this screen still exists.
        data.onPop();
        close();
    }

    void showOwnPicture() { ownPicture->setPlayer(profile().facebookId.value_or(""), profile().avatar); }

    void onMyImageClick() {
        openOverBoard(ScreenType::Profile,
                      ProfileData{.userId = profile().userId, .onPop = {this, &LeaderBoardScreen::onProfilePop}});
    }

    void onProfilePop() {
        // Refreshed even for the same player, whose avatar may have changed on the profile screen.
        showOwnPicture();
        // A sign-in or out there makes the rows around the player somebody else's.
        if (profile().userId == boardUserId)
            return;
        // The remembered rank view was the earlier player's, so the back button must not return to
        // it.
        lastRankView.reset();
        loadLeaderboard(LeaderBoardTypes::RELATIVE_GROUP);
    }

    void onBtnLBScoreModeClick() {
        playClick();
        // The reference changes the flag inside the list itself. The button names the mode that
        // the next tap brings, so it reads "Short Score" while the flag for full scores is set.
        bool& full = listTop100->isFullScoreDisplayStatus;
        full = !full;
        scoreButton->setText(full ? "Short Score" : "Full Score");
    }

    void onBoardClick(int type) {
        playClick();
        // Only the friends board needs a login. When it is missing, the board is loaded from
        // onFbLoginPop instead, provided that the login worked.
        if (type != LeaderBoardTypes::FRIENDS || socialLogin().isLoggedIn())
            return loadLeaderboard(type);
        pushScreen(ScreenType::FBScreen, FBScreenData{.title = Texts::fbLoginTitle,
                                                      .message = Texts::lbFbLoginMsg,
                                                      .fbAction = FBAction::LoginDialog,
                                                      .onPop = {this, &LeaderBoardScreen::onFbLoginPop}});
    }

    void onFbLoginPop(bool /*status*/) {
        // The login state decides, not the status that the dialog passes. Without a login the
        // board on show stays as it is.
        if (!socialLogin().isLoggedIn())
            return;
        // The rank view was of the guest who has just been replaced.
        lastRankView.reset();
        showOwnPicture();
        loadLeaderboard(LeaderBoardTypes::FRIENDS);
    }

    void loadLeaderboard(int type) {
        // Kept up to date with each request, so that onProfilePop can tell whether the board still
        // belongs to the current player.
        boardUserId = profile().userId;
        // The loader has to be up before the request is made: without a connection the callback
        // runs before getLeaderBoard returns, and it takes the loader down.
        pushScreen(ScreenType::Loader, LoaderData{.onPop = {this, &LeaderBoardScreen::onWaitEnded}});
        // The lambda keeps its own number. If it holds 3 and the player backs out or picks another
        // board, awaitedRequest moves on to 4 and the late reply is dropped before it touches any
        // screen.
        const auto onReply = [this, request = ++awaitedRequest](int status, const BackendResult& result) {
            if (request != awaitedRequest)
                return;
            popScreen(ScreenType::Loader);
            const Rows* rows = result.as<Rows>();
            // A failure, a refused call and a result of another type all become an empty list,
            // which showBoard answers with the error dialog.
            showBoard(status == Constants::Success && rows ? *rows : Rows{});
        };
        app().getLeaderBoard({}, type, {this, onReply});
        // Sent whether or not a board arrives. Ranks are saved only when rows are shown, so the
        // event carries one from an earlier visit.
        BoardRules::logEvents(type, data.fromHome);
    }

    // This only makes the reply unwanted here. The request itself goes on, and its data is still
    // applied to the local state.
    void cancelRequest() { ++awaitedRequest; }

    /// The player has backed out of the loader, or read the error. With no board to look at, the screen goes too.
    void onWaitEnded() {
        cancelRequest();
        if (!isOneTimeLoaded)
            pop();
    }

    void showBoard(const Rows& rows) {
        // Nothing has been changed at this point, so a board that was already on show stays behind
        // the dialog. The check also lets the code below use front().
        if (rows.empty())
            return pushScreen(ScreenType::InfoDialog, InfoData{.title = Texts::errorTitle,
                                                               .infoText = Texts::noInternetMsg,
                                                               .showOppsImage = true,
                                                               .textAlignment = Align::Bottom,
                                                               .onPop = {this, &LeaderBoardScreen::onWaitEnded}});
        // From now on a failed or abandoned request leaves the screen open, with the earlier board
        // on it.
        isOneTimeLoaded = true;
        shownRows = rows;
        const auto own = std::ranges::find_if(rows, BoardRules::isOwnRow);
        // The type comes from the rows and not from the request, which also serves the rows handed
        // over in the screen's data.
        const int type = rows.front().type;
        // The player's own row is asked for only under a top list that lacks it. With the Friends
        // tab current it is not: a weekly board opened from there asks for none.
        const ShownBoard board{type, rows.size(),
                               !BoardRules::isRankView(type) && own == rows.end() &&
                                   tabs->displayLBType() != LeaderBoardTypes::FRIENDS};
        // Has to come before the lists are filled, because it moves displayLBType on to this
        // board, and the rank below is saved under that type.
        present(board);
        if (BoardRules::isRankView(board.type)) {
            // Top lists are not remembered, so back from Weekly after Top 100 goes straight to the
            // rank view.
            lastRankView = board;
            listUserRank->populateRankLb(rows);
            if (own != rows.end())
                BoardRules::saveUserRank(own->rank, tabs->displayLBType());
        } else {
            listTop100->populateLVLeaderboard(rows);
            if (board.asksForOwnRow)
                listTop100->requestOwnRank(tabs->displayLBType());
        }
        // Comes last so that the name prompt opens over a filled board and finds the rows it may
        // have to change.
        checkAndShowNameChangeDialog();
    }

    void present(const ShownBoard& board) {
        tabs->setCurrentLBBtn(board.type);
        heading->setText(headingOf(board.type));
        listUserRank->setActive(BoardRules::isRankView(board.type));
        // The opposite of the line above, so exactly one of the two lists is active.
        listTop100->setActive(!listUserRank->active());
        // Two rows still show the podium, which then starts two row pitches and a gap from the
        // top. A third row hides it.
        podium->setActive(board.rowCount <= fewPlayers);
        // The podium keeps to the room between the rows and the player's rank bar, and stays put where no bar comes.
        podium->editLayout().padding = {
            .top = static_cast<float>(board.rowCount) * RowLook::pitch + Gap::medium,
            .bottom = board.asksForOwnRow ? RowLook::pitch + Gap::medium : 0,
        };
    }

    void checkAndShowNameChangeDialog() {
        // Asked at most once while the board stays open, however long that is.
        if (!app().doShowNameChangerPopup() || socialLogin().isLoggedIn() || isNameChangedScreenShown ||
            !BoardRules::isGuestName(profile().firstName))
            return;
        // Set before the prompt opens, and not reset while the screen lives, so further boards
        // don't ask again.
        isNameChangedScreenShown = true;
        pushScreen(ScreenType::NameAndAvatarSelectionScreen,
                   NameAndAvatarSelectionScreenData{.onPop = {this, &LeaderBoardScreen::onNamePromptPop},
                                                    .inputFieldText = profile().firstName});
    }

    /// The rows still carry the name and the avatar that the board was sent with, until the next one comes.
    void onNamePromptPop() {
        // The portrait reads the profile directly, while the rows are copies and have to be
        // patched below.
        showOwnPicture();
        for (LeaderBoard& row : shownRows)
            if (BoardRules::isOwnRow(row)) {
                row.firstName = profile().firstName;
                row.avatar = profile().avatar;
            }
        // The list can't be empty here, as the prompt is opened only from showBoard, past its
        // check for rows.
        if (BoardRules::isRankView(shownRows.front().type))
            listUserRank->populateRankLb(shownRows);
        else
            listTop100->showOwnChoice(shownRows);
    }

    // Filled in by as() while the constructor builds the tree. These pointers lead into that tree
    // and own nothing.
    Portrait* ownPicture = nullptr;
    BoardTabs* tabs = nullptr;
    Label* heading = nullptr;
    ExButton* scoreButton = nullptr;
    Node* podium = nullptr;
    RankView* listUserRank = nullptr;
    TopList* listTop100 = nullptr;

    /// Only the reply to this one is taken.
    int awaitedRequest = 0;
    /// Whose board was asked for last.
    std::string boardUserId;
    // Set once a board has been shown. Until then onWaitEnded closes the screen.
    bool isOneTimeLoaded = false;
    bool isNameChangedScreenShown = false;
    // Empty until a rank view has been shown, and again after the player has changed.
    std::optional<ShownBoard> lastRankView;
    // A copy of the rows shown last, kept so that a new name or avatar can be put in without a
    // request.
    Rows shownRows;
    Task flight;
};

// The constant exists for its initializer, which registers the screen before it can be pushed by
// type.
const bool registered = registerScreen<LeaderBoardScreen>({.type = ScreenType::LeaderBoard});

} // namespace
} // namespace zentiq
