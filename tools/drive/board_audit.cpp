#include "drive/board_audit.h"

#include "app/globals.h"
#include "core/board_view.h"
#include "core/complexity_manager.h"
#include "core/game_core.h"

#include <fmt/ranges.h>

namespace zentiq {
namespace {

constexpr int restFrames = 66;
constexpr float positionTolerance = 0.01f;

void require(bool holds, std::string_view rule) {
    if (!holds)
        throw BoardAudit::Violation(fmt::format("{}; the board is {}", rule, gameCore().blockMatrix().exponents()));
}

bool isRowEntering() {
    const BoardGeometry& geometry = gameCore().geometry();
    return std::ranges::any_of(gameCore().blockMatrix().blocks(), [&](const Block* block) {
        return block->y() < geometry.centreOf({-1, 0}).y;
    });
}

// Without a merge, blocks come only with a row, from the spawn window, and go only from below the window.
bool isRowOrElimination(const std::map<int, int>& change) {
    const int winMin = gameCore().spawnWindow().winMin;
    const int winTop = winMin + ComplexityManager::instance().getWinSize() - 1;
    return std::ranges::all_of(change, [&](const auto& entry) {
        const auto [exp, gain] = entry;
        return gain == 0 || (gain < 0 ? exp < winMin : exp >= winMin && exp <= winTop && isRowEntering());
    });
}

} // namespace

BoardAudit::BoardAudit() : blocks(blocksInPlay()), merges(mergesEver()) {}

BoardAudit::Census BoardAudit::blocksInPlay() {
    Census census;
    for (const Block* block : gameCore().blockMatrix().blocks())
        ++census[block->ValueExp];
    if (const Block* held = gameCore().selectedBlock())
        ++census[held->ValueExp];
    return census;
}

// The player's tally of collected blocks counts merges on a road of its own, apart from the score.
BoardAudit::Census BoardAudit::mergesEver() {
    Census census;
    for (const auto& entry : globals().intermediateBlocks)
        census[entry.block] += entry.count;
    if (const auto& collected = globals().userBlocksCollected)
        for (const auto& entry : *collected)
            census[entry.block] += entry.count;
    return census;
}

bool BoardAudit::isTallyLoaded() {
    return globals().userBlocksCollected.has_value();
}

// The stored tally comes in whole at the end of a cycle, and goes with a change of player: that is no merge.
std::vector<int> BoardAudit::mergesSinceLastFrame() {
    const Census now = mergesEver();
    if (isTallyLoaded() != std::exchange(tallyLoaded, isTallyLoaded())) {
        merges = now;
        return {};
    }
    std::vector<int> newMerges;
    for (const auto& [exp, count] : now) {
        const int added = count - std::exchange(merges[exp], count);
        require(added >= 0, "The tally of merges went down");
        newMerges.insert(newMerges.end(), added, exp);
    }
    return newMerges;
}

void BoardAudit::checkFrame() {
    std::vector<int> layoutNow = gameCore().blockMatrix().exponents();
    const bool inputsNow = gameCore().inputsEnabled();
    const bool quiet = layoutNow == layout && inputsNow == inputsEnabled;
    quietFrames = quiet && !gameCore().selectedBlock() ? quietFrames + 1 : 0;
    layout = std::move(layoutNow);
    inputsEnabled = inputsNow;
    // A turn begins with a press.
    const bool holdingNow = gameCore().selectedBlock() != nullptr;
    if (holdingNow && !holding)
        mergedThisTurn = false;
    holding = holdingNow;

    const std::vector<int> newMerges = mergesSinceLastFrame();
    // Each merge takes a block, and undoing more of them than the board holds would take ages.
    require(std::ssize(newMerges) <= gameCore().blockMatrix().size().cellCount(),
            fmt::format("{} merges in one frame", newMerges.size()));
    for (const int exp : newMerges)
        mergedValue_ += mpz_class(1) << exp;
    mergedThisTurn |= !newMerges.empty();

    Census change = blocksInPlay();
    for (const auto& [exp, count] : std::exchange(blocks, change))
        change[exp] -= count;
    if (!explains(change, newMerges))
        require(false, fmt::format("No rule turns the merges {} into the change {}", newMerges, change));
}

// Undoes the merges one by one, each as a pair or as three in a column, and judges what is left.
bool BoardAudit::explains(Census change, std::vector<int> merges) {
    if (merges.empty())
        return isRowOrElimination(change);
    const int exp = merges.back();
    merges.pop_back();
    --change[exp];

    Census asPair = change;
    asPair[exp - 1] += 2;
    change[exp - 2] += 3;
    return explains(asPair, merges) || explains(change, merges);
}

bool BoardAudit::isAtRest() const {
    return quietFrames >= restFrames;
}

void BoardAudit::checkAtRest() const {
    GameCore& core = gameCore();
    const BlockGrid& grid = core.blockMatrix();
    require(core.inputsEnabled(), "Input is locked");
    require(!core.selectedBlock(), "A block is still in the hand");
    require(!grid.hasAnyHole(), "A column has a hole");
    require(core.boardView().blocksInUse().size() == grid.blocks().size(), "A view shows that is not in the grid");
    require(grid.isAnyMovePossible() || core.gameOver() || mergedThisTurn, "The board is blocked and the game goes on");

    for (const Cell cell : grid.size()) {
        if (const Block* block = grid.at(cell)) {
            require(cellOf(*block) == cell, "A block has the wrong cell recorded");
            require(distance(block->position(), core.geometry().centreOf(cell)) < positionTolerance,
                    "A block is not shown in its cell");
            require(distance(block->scale(), {1, 1}) < positionTolerance, "A block is shown at the wrong size");
        }
    }
}

} // namespace zentiq
