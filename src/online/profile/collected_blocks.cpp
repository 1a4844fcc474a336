/*
 * Sorts a profile's tally of made blocks into 61 counts and shows them in a scrolling grid.
 * countCollectedBlocks parses the text and adds each entry to the cells that countsIn matches to
 * its exponent. The CollectedBlocks constructor builds one cell per count and keeps the number
 * labels in values, which stay blank until show fills them.
 */
#include "online/profile/collected_blocks.h"

#include "app/constants.h"
#include "app/records/record_json.h"
#include "app/records/rewards.h"
#include "app/ui/abbreviation.h"
#include "app/ui/kit/pieces.h"
#include "engine/widgets/scroll_view.h"
#include "game_screen/blocks/block_dummy.h"
#include "platform/parse.h"

#include <ranges>

namespace zentiq {
namespace {

// Ten doublings make one suffix step, since 2^10 is about a thousand.
constexpr int exponentsPerCell = 10;
constexpr size_t infinityCell = std::tuple_size_v<CollectedCounts> - 1;
constexpr int firstOfLastFiniteCell = 599;

// The 61 cells fill twelve rows, and the infinity cell stands alone in a thirteenth.
constexpr int columns = 5;
constexpr float blockSide = 140;

bool countsIn(size_t cell, int exponent) {
    if (cell == infinityCell)
        return exponent == Constants::infinityExp;
    if (cell == infinityCell - 1)
        return exponent >= firstOfLastFiniteCell && exponent < Constants::infinityExp;
    // Cell 0 takes exponents 10 to 19: 13 / 10 is 1, which is cell + 1. Exponents below 10 give 0
    // and match no cell, so blocks smaller than 1K are not counted.
    return exponent / exponentsPerCell == static_cast<int>(cell) + 1;
}

std::vector<BlocksCollected> readTally(std::string_view blocks) {
    try {
        return parseList<BlocksCollected>(blocks);
    } catch (const std::invalid_argument&) {
        // One failure to parse drops the whole tally, not just the entry at fault.
        return {};
    }
}

} // namespace

CollectedCounts countCollectedBlocks(std::string_view blocks) {
    CollectedCounts counts{};
    for (const auto& entry : readTally(blocks))
        for (size_t cell = 0; cell < counts.size(); ++cell)
            if (countsIn(cell, entry.block))
                counts[cell] = platform::addClamped(counts[cell], entry.count);
    // Entries that share a cell are summed: 4 blocks of exponent 10 and 2 of exponent 13 make 6 in
    // cell 0.
    return counts;
}

CollectedBlocks::CollectedBlocks()
    : Panel({.color = palette::well, .radius = Metrics::cardRadius, .border = 3, .borderColor = palette::rim}) {
    editLayout() = {
        .width = Sizing::Fill, .height = Sizing::Fill, .flow = Flow::Column, .padding = Insets::all(Gap::tiny)};
    add(ui::label("BLOCKS COLLECTED", style::caption).margin(Insets::all(Gap::small)),
        ui::scrollColumn()
            .grid(columns, Gap::small)
            .padding(Gap::small, Gap::tiny)
            .each(std::views::iota(size_t{0}, values.size()), [this](size_t index) { return makeCell(index); }));
}

Build<Node> CollectedBlocks::makeCell(size_t index) {
    // The exponent only picks the colour, so that neighbouring cells differ as neighbouring blocks do. The last cell
    // counts the infinity block, but like the others it is labelled by its place in the suffix table.
    auto block = ui::make<BlockDummy>(static_cast<int>(index) + 1);
    // Position 0 of the suffix table is skipped, so the table must reach index 61 for the last
    // cell.
    block->valueText->setText(AbbreviationUtility::activeSuffixes().at(index + 1));
    return ui::column().with(std::move(block).size(blockSide),
                             ui::label("", style::value).as(values.at(index)).width(blockSide + Gap::medium));
}

void CollectedBlocks::show(const CollectedCounts& counts) {
    for (size_t index = 0; index < values.size(); ++index) {
        values[index]->setText(std::to_string(counts[index]));
        values[index]->setColor(counts[index] > 0 ? palette::gold : palette::softText);
    }
}

} // namespace zentiq
