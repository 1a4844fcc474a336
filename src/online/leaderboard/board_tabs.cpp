/*
 * Builds the four leaderboard tabs and maps board types to them. A tab stands for a view around
 * the player and a top list, and either type finds it. A tap hands the rank view's type to the
 * owner, who calls setCurrentLBBtn once a board is there to show.
 */
#include "online/leaderboard/board_tabs.h"

#include "app/codes.h"
#include "app/globals.h"
#include "app/ui/art.h"
#include "online/leaderboard/board_rules.h"
#include "online/profile/portrait.h"

namespace zentiq {

using namespace LeaderBoardTypes;

BoardTabs::BoardTabs(const std::function<void(int)>& onChoose) {
    const auto addScope = [&](Scope scope, const char* handler, std::string_view text, Sprite picture) {
        add(ui::tab(text, picture).as(scope.tab).onClick(handler, [onChoose, type = scope.rankView] {
            onChoose(type);
        }));
        // Stored only after add, because as() fills in the tab pointer while the tab is being
        // built.
        scopes.push_back(scope);
    };
    const Country& country = BoardRules::ownCountry();
    addScope({RELATIVE_GROUP, GROUP}, "onBtnByGroupClick", "Group", art::shield);
    addScope({RELATIVE_COUNTRY, COUNTRY}, "onBtnByCountryClick", country.code, flagOf(country.name));
    addScope({RELATIVE_GLOBAL, GLOBAL}, "onBtnGlobalClick", "Global", art::globe);
    // There is a single friends board, so it fills both places. It must be added last, since the
    // next line finds its tab with back().
    addScope({FRIENDS, FRIENDS}, "onBtnFriendsClick", "Friends", art::profile);
    scopes.back().tab->setActive(globals().isLBFriendTabActive);
}

const BoardTabs::Scope* BoardTabs::scopeOf(int type) const {
    const auto found = std::ranges::find_if(
        scopes, [type](const Scope& scope) { return scope.rankView == type || scope.topList == type; });
    return found == scopes.end() ? nullptr : &*found;
}

void BoardTabs::setCurrentLBBtn(int type) {
    if (const Scope* scope = scopeOf(type)) {
        displayLBType_ = type;
        select(*scope->tab);
    }
}

int BoardTabs::top100Type() const {
    const Scope* scope = scopeOf(displayLBType_);
    // Friends has no top list of its own, so from there the button leads to the view around the
    // player in the group.
    return scope && scope->topList != FRIENDS ? scope->topList : RELATIVE_GROUP;
}

} // namespace zentiq
