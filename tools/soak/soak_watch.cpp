#include "soak/soak_watch.h"

#include "drive/inspect.h"

namespace zentiq {
namespace {

// As long as the audit's own idea of rest, so that an audit begun here begins at rest.
constexpr int settleFrames = 66;
// Longer than any cascade; a board that moves for this long without a hand on it never stops.
constexpr int longestUnrestFrames = 60 * 60;

bool mayOnlyChangeByPlay(const GameCore& core) {
    return !core.isPowerUpActive() && !core.isTutorialRunning();
}

} // namespace

bool isLowerScore(const std::string& score, const std::string& than) {
    return score.size() != than.size() ? score.size() < than.size() : score < than;
}

void SoakWatch::afterFrame() {
    ++frames_;
    GameCore* core = GameCore::tryInstance();
    if (core != watchedCore.get()) {
        watchedCore = core;
        forgetBoard();
    }
    if (core && !violation) {
        try {
            watchBoard(*core);
        } catch (const BoardAudit::Violation& broken) {
            violation = broken.what();
        }
    }
}

void SoakWatch::forgetBoard() {
    audit.reset();
    lastLayout.clear();
    stillFrames = 0;
    restlessFrames = 0;
}

void SoakWatch::watchBoard(GameCore& core) {
    if (!mayOnlyChangeByPlay(core))
        return forgetBoard();
    if (audit)
        return auditFrame(core);

    std::vector<int> layout = core.blockMatrix().exponents();
    const bool still = layout == std::exchange(lastLayout, layout) && !core.selectedBlock();
    stillFrames = still ? stillFrames + 1 : 0;
    if (stillFrames >= settleFrames) {
        audit.emplace();
        restChecked = false;
    }
}

void SoakWatch::auditFrame(GameCore& core) {
    audit->checkFrame();
    if (!audit->isAtRest()) {
        restChecked = false;
        restlessFrames = core.selectedBlock() ? 0 : restlessFrames + 1;
        if (restlessFrames > longestUnrestFrames)
            throw BoardAudit::Violation("The board does not come to rest");
        return;
    }
    restlessFrames = 0;
    // A screen over the board may hold a cascade still halfway.
    if (!restChecked && inspect::screens().empty()) {
        audit->checkAtRest();
        restChecked = true;
    }
}

void SoakWatch::check(const Json& state) {
    if (violation)
        throw SoakFailure(*violation);
    if (const int exceptions = state["exceptions"].asInt(); exceptions > 0)
        throw SoakFailure(fmt::format("{} exception(s) reached the engine; the log says which", exceptions));
    if (const int diamonds = state["stars"].asInt(); diamonds < 0)
        throw SoakFailure(fmt::format("The diamonds went negative: {}", diamonds));
    checkScores(state);
}

// Another player's profile, after a sign-in or the removal of the player's data, has a best score of its own. The
// tutorial's board stores nothing, so what it scores is gone after a restart.
void SoakWatch::checkScores(const Json& state) {
    if (const GameCore* core = GameCore::tryInstance(); core && core->isTutorialRunning())
        return;
    const std::string player = state["userId"].asString();
    const std::string best = state["maxScore"].asString();
    if (player != playerId) {
        playerId = player;
        bestScore = best;
        return;
    }
    if (isLowerScore(best, bestScore))
        throw SoakFailure(fmt::format("The best score went down from {} to {}", bestScore, best));
    bestScore = best;
}

} // namespace zentiq
