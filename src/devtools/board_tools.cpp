/*
 * Offers developers log dumps of blocks and matrices, a fixed test position, and a run that puts
 * the same load on two block pools. The test position replaces the current board in two delayed
 * steps, first clearing and then dealing. The pool run only does the work and reports no timing of
 * its own.
 */
#include "app/storage/database_manager.h"
#include "core/board_view.h"
#include "core/game_core.h"
#include "devtools/block_pool.h"

namespace zentiq {
namespace {

constexpr double testBoardDelay = 2;
constexpr int poolRounds = 1000;
constexpr int viewsPerRound = 100;

// clang-format off
constexpr std::array testBoard{1, 2, 1, 3, 5,
                               3, 3, 2, 1, 1,
                               2, 4, 1, 3, 3,
                               3, 0, 3, 1, 3,
                               2, 0, 0, 3, 2,
                               3, 0, 0, 0, 3,
                               0, 0, 0, 0, 4,
                               0, 0, 0, 0, 0};
// clang-format on

template <class Number>
std::string matrixText(const std::vector<std::vector<Number>>& matrix) {
    std::string text = "[\r\n";
    for (const auto& row : matrix) {
        text += "[ ";
        for (const Number number : row)
            text += fmt::format("\t{},", number);
        text += " ]\r\n";
    }
    return text + "]\r\n";
}

// Each round holds 100 views at once before giving any back, so a pool has to supply that many
// different ones. Over 1000 rounds that makes 100,000 takes and as many returns.
void churn(const std::function<Block&()>& take, const std::function<void(Block&)>& giveBack) {
    std::array<Block*, viewsPerRound> taken{};
    for (int round = 0; round < poolRounds; ++round) {
        for (Block*& block : taken)
            block = &take();
        for (Block* block : taken)
            giveBack(*block);
    }
}

} // namespace

void GameCore::displayBlocksList(const std::vector<Block*>& list) {
    std::string line;
    for (const Block* block : list)
        line += fmt::format("[{}, {}], ", block->row, block->col);
    log::info("{}", line);
}

void GameCore::displayBlocksListValue(const std::vector<Block*>& list) {
    std::string line;
    for (const Block* block : list)
        line += fmt::format("{}, ", block->Value);
    log::info("{}", line);
}

void GameCore::displayIntMatrix(const std::vector<std::vector<int>>& matrix, std::string_view matrixName) {
    log::info("{} = {}", matrixName, matrixText(matrix));
}

void GameCore::displayBlockMatrix() const {
    std::vector<std::vector<double>> values(grid.size().rows);
    // Appending relies on the cells of a row coming in column order. Row 0 is the bottom one and
    // is printed first, so the dump stands upside down compared with the screen; empty cells show
    // as 0.
    for (const Cell cell : grid.size())
        values[cell.row].push_back(grid.at(cell) ? grid.at(cell)->Value : 0);
    log::info("{}", matrixText(values));
}

void GameCore::setTestBoard() {
    after(testBoardDelay, [this] { TestCase_HighValueBlocks(); });
}

void GameCore::TestCase_HighValueBlocks() {
    clearBoard();
    after(testBoardDelay, [this] {
        // The list has the order of a saved one, so the first line of `testBoard` is the bottom
        // row. Its 40 entries fit 8 rows of 5 columns.
        generateBoard({testBoard.begin(), testBoard.end()});
        database().ResetMilestones();
    });
}

void GameCore::TestPools() {
    BlockPool& pool = BlockPool::instance();
    churn([&]() -> Block& { return pool.GetFromPool(); }, [&](Block& block) { pool.ReturnToPool(block); });
    // These views are never pushed into the grid, so the blocks in play keep their cells.
    churn([&]() -> Block& { return view.getBlockFromPool({}, 1); },
          [&](Block& block) { view.returnBlockToPool(block); });
}

} // namespace zentiq
