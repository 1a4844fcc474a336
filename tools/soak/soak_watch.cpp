#include "soak/soak_watch.h"

#include "app/globals.h"
#include "drive/driver.h"
#include "drive/inspect.h"

namespace zentiq {
namespace {

// As long as the audit's own idea of rest, so that an audit begun here begins at rest.
constexpr int settleFrames = 66;
// Longer than any cascade; a board that moves for this long without a hand on it never stops.
constexpr int longestUnrestFrames = 60 * 60;
// Time for a dialog to come up over what is on screen.
constexpr long framesToTellFailedSave = 3 * 60;
constexpr std::string_view tellingScreens[] = {"InfoDialog", "InfoDialogSmall"};

bool mayOnlyChangeByPlay(const GameCore& core) {
    return !core.isPowerUpActive() && !core.isTutorialRunning();
}

} // namespace

bool isLowerScore(const std::string& score, const std::string& than) {
    return score.size() != than.size() ? score.size() < than.size() : score < than;
}

bool showsNegativeFigure(const Json& texts, const std::vector<std::string>& names) {
    return std::ranges::any_of(texts.items(), [&](const Json& text) {
        const std::string shown = text.asString();
        const bool figure =
            shown.size() > 1 && shown[0] == '-' && shown.find_first_not_of("0123456789,", 1) == std::string::npos;
        return figure && std::ranges::count(names, shown) == 0;
    });
}

void SoakWatch::afterFrame(double frameSeconds) {
    ++frames_;
    if (framesOfThisRun++ > 0 && !violation)
        checkFrameTime(frameSeconds);
    if (savePoint && globals().userProfile && !violation)
        checkRelaunch();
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
    if (showsNegativeFigure(state["texts"], inspect::playerNames()))
        throw SoakFailure(fmt::format("A negative figure is on screen: {}", state["texts"].dump()));
    for (const Json& screen : state["screens"].items())
        toldOfFailedSave =
            toldOfFailedSave || std::ranges::find(tellingScreens, screen.asString()) != std::end(tellingScreens);
    checkScores(state);
}

void SoakWatch::checkFrameTime(double frameSeconds) {
    if (longestFrameSeconds && frameSeconds > *longestFrameSeconds)
        violation = fmt::format("A frame took {:.3f} s of real time", frameSeconds);
}

void SoakWatch::saveFailed(bool whileQuitting) {
    aSaveFailed = true;
    if (!failedSaveFrame && !whileQuitting)
        failedSaveFrame = frames_;
}

void SoakWatch::checkToldBeforeQuit() {
    if (failedSaveFrame && !toldOfFailedSave && frames_ - *failedSaveFrame > framesToTellFailedSave)
        throw SoakFailure("A save failed and the player was not told");
}

void SoakWatch::relaunching(std::optional<UserProfile> stored) {
    if (stored && stored->stars < 0)
        throw SoakFailure(fmt::format("The stored diamonds are negative: {}", stored->stars));
    // The relaunch is held to what was stored, not to what was played since.
    if (aSaveFailed || !stored)
        playerId.clear();
    savePoint = std::move(stored);
    aSaveFailed = false;
    failedSaveFrame.reset();
    toldOfFailedSave = false;
    framesOfThisRun = 0;
}

// The first profile that the relaunched game holds is the one it loaded, before any play.
void SoakWatch::checkRelaunch() {
    const UserProfile saved = *std::exchange(savePoint, std::nullopt);
    const UserProfile& loaded = *globals().userProfile;
    if (loaded.userId != saved.userId)
        violation = fmt::format("The relaunch holds another player, {} in place of {}", loaded.userId, saved.userId);
    else if (loaded.stars < saved.stars)
        violation = fmt::format("The relaunch holds {} diamonds of the {} saved", loaded.stars, saved.stars);
    else if (isLowerScore(withoutLeadingZeros(loaded.maxScore), withoutLeadingZeros(saved.maxScore)))
        violation = fmt::format("The relaunch lowered the best score from {} to {}", saved.maxScore, loaded.maxScore);
    else if (loaded.savedGame != saved.savedGame)
        violation = fmt::format("The relaunch holds another board than the saved one: {} in place of {}",
                                loaded.savedGame, saved.savedGame);
}

// Another player's profile, after a sign-in or the removal of the player's data, has a best score of its own. What
// is scored on a board that no save would store is gone after a restart: the tutorial's, and the one that a skip
// leaves, until its first merge cycle ends.
void SoakWatch::checkScores(const Json& state) {
    if (const GameCore* core = GameCore::tryInstance(); core && (core->isTutorialRunning() || !core->boardStands()))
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
