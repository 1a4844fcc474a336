/*
 * Plays moves on the live board by pressing, dragging and letting go through the pointer. Random
 * draws pick the kind of move, `playMove` releases the pointer, and the player then either
 * hesitates briefly or waits until the audit finds the board at rest. Pointer events and waits
 * alike advance the game through `frame`, which counts and audits it, so a violation can surface
 * in the middle of a drag. The draws share one seeded generator, so adding or reordering one
 * changes the game a seed gives.
 */
#include "drive/board_player.h"

#include "core/game_core.h"

namespace zentiq {
namespace {

constexpr int longestTurnFrames = 60 * 60;
constexpr int longestHesitationFrames = 45;

std::optional<Cell> freeCellBeside(Cell cell, const BlockGrid& grid) {
    for (const Cell side : cell.neighbours())
        if (grid.isFree(side))
            return side;
    return std::nullopt;
}

} // namespace

BoardPlayer::BoardPlayer(std::function<void()> runFrame, uint64_t seed, Style style)
    : runFrame(std::move(runFrame)), random(seed), style(style) {}

bool BoardPlayer::playMove() {
    if (gameCore().gameOver()) {
        waitForRest();
        return false;
    }

    // Past its stamina the player wastes moves at the rate of its skill: with 300 and 0.8, about
    // four in five from move 301 on. The other moves are chosen as before, and `dragAnywhere` also
    // steps in when no pair can merge.
    if (++moves > style.stamina && random.fraction() < style.skill)
        wasteMove();
    else if (const auto pair = random.fraction() < style.skill ? choosePair() : std::nullopt)
        dragToMerge(*pair);
    else
        dragAnywhere();
    pointer.release();

    if (random.fraction() < style.haste)
        idle(longestHesitationFrames);
    else
        waitForRest();
    return true;
}

void BoardPlayer::waitForRest() {
    const long deadline = frames + longestTurnFrames;
    do {
        frame();
        if (frames > deadline)
            throw BoardAudit::Violation("The board does not come to rest");
    } while (!audit_.isAtRest());
    audit_.checkAtRest();
}

// Two equal blocks that touch, or that both have room beside them.
std::optional<BoardPlayer::Pair> BoardPlayer::choosePair() {
    const BlockGrid& grid = gameCore().blockMatrix();
    std::vector<Pair> pairs;
    for (const Cell from : grid.size())
        for (const Cell to : grid.size())
            if (from != to && grid.at(from) && grid.expAt(from) == grid.expAt(to) &&
                (isAdjacent(from, to) || (grid.isOneSideEmpty(from) && grid.isOneSideEmpty(to))))
                pairs.push_back({from, to});
    if (pairs.empty())
        return std::nullopt;
    return pairs[random.range(0, static_cast<int>(pairs.size()))];
}

void BoardPlayer::dragToMerge(Pair pair) {
    const BlockGrid& grid = gameCore().blockMatrix();
    // Both cells are looked up before the press, because the press runs a frame and the grid may
    // change under the reference. They are dereferenced only for blocks that do not touch, which
    // `choosePair` admits only when both have an empty side.
    const auto exit = freeCellBeside(pair.from, grid);
    const auto approach = freeCellBeside(pair.to, grid);
    pointer.press(BoardPoint::of(pair.from));
    if (!isAdjacent(pair.from, pair.to)) {
        moveTo(BoardPoint::of(*exit));
        moveTo(BoardPoint::of(*approach));
    }
    moveTo(BoardPoint::of(pair.to));
}

void BoardPlayer::dragAnywhere() {
    pointer.press(BoardPoint::of(anyBlock()));
    const auto [rows, cols] = gameCore().blockMatrix().size();
    // This gives zero to three legs, as the upper bound is left out. The coordinates reach one
    // cell beyond the outermost centres, so a leg may leave the board.
    for (int legs = random.range(0, 4); legs > 0; --legs)
        moveTo({random.range(-1.0f, static_cast<float>(rows)), random.range(-1.0f, static_cast<float>(cols))});
    if (random.fraction() < style.haste)
        idle(longestHesitationFrames);
}

// Moves a block into the lowest free cell of the board, which calls for a row unless it happens to merge.
void BoardPlayer::wasteMove() {
    const BlockGrid& grid = gameCore().blockMatrix();
    for (const Cell from : grid.size()) {
        for (const Cell to : grid.size()) {
            if (grid.at(from) && grid.isOneSideEmpty(from) && grid.isFree(to) && to.col != from.col) {
                pointer.press(BoardPoint::of(from));
                return pointer.move(BoardPoint::of(to), 1);
            }
        }
    }
    dragAnywhere();
}

Cell BoardPlayer::anyBlock() {
    const std::vector<Block*> blocks = gameCore().blockMatrix().blocks();
    return blocks.empty() ? Cell{} : cellOf(*blocks[random.range(0, static_cast<int>(blocks.size()))]);
}

void BoardPlayer::moveTo(BoardPoint point) {
    pointer.move(point, random.range(1, BoardPointer::framesPerMove + 1));
}

void BoardPlayer::idle(int mostFrames) {
    for (int left = random.range(0, mostFrames + 1); left > 0; --left)
        frame();
}

void BoardPlayer::frame() {
    runFrame();
    ++frames;
    audit_.checkFrame();
}

} // namespace zentiq
