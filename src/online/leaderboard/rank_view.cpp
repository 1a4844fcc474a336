/*
 * Fills a scrolling column with leaderboard rows in rank order. When the player's own row is among
 * them, a second pass adds a block to each row and a lead to the rows above the player's. Row
 * widgets are pooled by index: they are created when first needed and later hidden, not destroyed.
 * A fill therefore hides the whole pool first and then wakes as many rows as it has records.
 */
#include "online/leaderboard/rank_view.h"

#include "app/globals.h"
#include "game_screen/blocks/block_dummy.h"
#include "online/leaderboard/board_rules.h"
#include "online/leaderboard/row_look.h"
#include "online/profile/portrait.h"

namespace zentiq {
namespace {

constexpr float blockSide = 112;
constexpr float widestLead = 110;
constexpr TextStyle aheadStyle = style::caption.sized(32).aligned(Align::Left);

} // namespace

/// One row of the rank view.
class UserRankLBComponent : public Node {
public:
    UserRankLBComponent() {
        // Tight, so that a shortened name still fits on one line beside the lead at its smallest readable size.
        editLayout() = {.width = Sizing::Fill, .flow = Flow::Row, .padding = RowLook::padding, .gap = Gap::tiny};
        add(ui::image().as(background).floating().fill(), ui::make<PlaceBadge>().as(place),
            ui::make<Portrait>(RowLook::portraitSide).as(portrait).margin({.right = Gap::tiny}),
            ui::label("", RowLook::name).named(RowLook::nameLabel).as(userNameText).fill(),
            ui::row(Gap::tiny).as(lead).with(
                ui::label("", style::title.colored(palette::gold)).as(userGoalText).maxWidth(widestLead),
                ui::label("", aheadStyle).as(blocksAheadText)),
            ui::make<BlockDummy>().as(maxBlock).size(blockSide));
    }

    // Wakes a pooled row and hides its block and lead, which may be left over from an earlier
    // fill. Calls to showBlock and showLead therefore have to come after this one.
    void showPlayer(const LeaderBoard& player) {
        const bool own = BoardRules::isOwnRow(player);
        setActive(true);
        background->setSprite(own ? RowLook::ownBackground : RowLook::background);
        place->setPlace(player.rank);
        userNameText->setText(BoardRules::getPlayerName(player));
        // The profile's avatar stands in only on the player's own row, and only if the record
        // names an avatar at all; an empty one is passed on as it is.
        portrait->setPlayer(player.facebookId, own && !player.avatar.empty() ? profile().avatar : player.avatar);
        portrait->flag->show(flagOf(player.country));
        maxBlock->setActive(false);
        lead->setActive(false);
    }

    void showBlock(int exp) {
        maxBlock->setActive(true);
        maxBlock->Set(exp);
    }

    void showLead(int blocks) {
        lead->setActive(true);
        userGoalText->setMarkup("<voffset=.08em>" + std::to_string(blocks));
        blocksAheadText->setText(blocks == 1 ? "BLOCK\nAHEAD" : "BLOCKS\nAHEAD");
    }

private:
    Image* background = nullptr;
    PlaceBadge* place = nullptr;
    Portrait* portrait = nullptr;
    Label* userNameText = nullptr;
    Node* lead = nullptr;
    Label* userGoalText = nullptr;
    Label* blocksAheadText = nullptr;
    BlockDummy* maxBlock = nullptr;
};

RankView::RankView() : ScrollView(Direction::Vertical, RowLook::gap) {}

void RankView::populateRankLb(std::vector<LeaderBoard> rows) {
    // Equal ranks keep the order in which they came in.
    std::ranges::stable_sort(rows, {}, &LeaderBoard::rank);
    for (UserRankLBComponent* each : items)
        each->setActive(false);
    for (size_t index = 0; index < rows.size(); ++index)
        item(index).showPlayer(rows[index]);

    // Without an own row the search ends at rows.end(), so the distance equals rows.size().
    const auto own = static_cast<size_t>(std::ranges::find_if(rows, BoardRules::isOwnRow) - rows.begin());
    if (own == rows.size())
        return scrollTo(0);
    const int maxExp = profile().maxExp;
    const std::vector<int> rankLBExp = BoardRules::calculateRankExp(rows, own, maxExp);
    for (size_t index = 0; index < rows.size(); ++index) {
        item(index).showBlock(rankLBExp[index]);
        // Rows are sorted, so a smaller index means a place above the player. With own at 2, rows
        // 0 and 1 get a lead; a guess of 14 against a maxExp of 11 reads as 3 blocks ahead.
        if (index < own)
            item(index).showLead(rankLBExp[index] - maxExp);
    }
    centreOn(item(own));
}

UserRankLBComponent& RankView::item(size_t index) {
    // The pool grows by one row at a time, so indices have to be visited upwards from 0. An index
    // further past the end makes at() throw.
    if (index == items.size())
        items.push_back(&content().make<UserRankLBComponent>());
    return *items.at(index);
}

} // namespace zentiq
