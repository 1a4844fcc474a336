#include "app/app_manager.h"
#include "app/globals.h"
#include "app/records/record_json.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/navigation.h"
#include "core/board_hud.h"
#include "core/board_view.h"
#include "core/game_core.h"
#include "core/saved_game.h"
#include "online/analytics/analytics.h"
#include "rewards/quests/daily_quest_manager.h"

namespace zentiq {
namespace {

// Why the action failed, if it did.
template <class Action>
std::optional<std::string> failureOf(Action action) {
    try {
        action();
        return std::nullopt;
    } catch (const std::exception& error) {
        log::error("Saved game: {}", error.what());
        return error.what();
    }
}

platform::AnalyticsParam sizeParam(BoardSize size) {
    return {"BS", fmt::format("{}x{}", size.rows, size.cols)};
}

void tellDeveloper(const std::string& failure) {
    if (uiGlobals().isDeveloperUser)
        pushScreen(ScreenType::InfoDialog, InfoData{.title = "Load Game Exception", .infoText = failure});
}

void storeInProfile(std::string savedGame, bool saveOnServer) {
    if (const auto& tally = globals().userBlocksCollected)
        profile().blocks = toJson(*tally).dump();
    profile().savedGame = std::move(savedGame);
    app().updateUserProfile(profile(), saveOnServer);
}

} // namespace

void GameCore::saveGame(bool saveOnServer) {
    if (isBoardInit)
        storeBoard(saveOnServer);
}

// Its blocks are all in the grid at once; waiting for the fly-in to end would let a crash take a bought start block.
void GameCore::saveDealtBoard() {
    storeBoard(false);
}

void GameCore::storeBoard(bool saveOnServer) {
    // A power-up changes the board before its overlay closes and it is paid for: both must land in one save. Until it
    // is aimed at a block the board is play's alone, and a cascade may still be adding to it.
    const bool powerUpAtWork = isPowerUpActive() && isPowerUpAimed;
    if (gameOver_ || waitingForNewBlockSelection || powerUpAtWork || !belongsToProfile())
        return;
    if (failureOf([&] { view.refreshBoard(grid, selectedBlock()); }))
        app().logAnalyticsEvents("exp_RB", false);

    // The board first: a save that fails there leaves the play time counting.
    const auto save = [&] {
        std::string text = snapshot().toJson();
        app().savePlayTime(hud().takePlayTimeCounter());
        storeInProfile(std::move(text), saveOnServer);
    };
    // The play time, the board and the quests go together, or the next save brings all three.
    app().tryStore([&] {
        if (failureOf(save))
            analytics().logEvent("GES_M", {sizeParam(grid.size())});
        else if (failureOf([] { DailyQuestManager::instance().saveDailyQuestData(); }))
            analytics().logEvent("GES_DQ", {sizeParam(grid.size())});
    });
}

// Somebody else may have signed in from a menu that is still open over this board.
bool GameCore::belongsToProfile() const {
    return gameCanSave && globals().userProfile && profile().userId == playerId;
}

bool GameCore::isAnotherPlayersBoard() const {
    return globals().userProfile && profile().userId != playerId;
}

// A save can come at any moment, so it includes what is under way. Holes may stay: loading closes them.
SavedGame GameCore::snapshot() const {
    std::vector<int> exponents = grid.exponents();
    if (held)
        exponents[grid.size().indexOf(grid.restingCellNear(held->home()))] = held->block().ValueExp;
    const int highest = isMergeAnimRunning() ? std::max(maxBlockExp_, lastBlock->ValueExp) : maxBlockExp_;
    return {.blocksList = exponents, .window = window, .maxBlockExp = highest, .time = time};
}

bool GameCore::loadGame() {
    time = 0;
    if (profile().savedGame.empty())
        return false;

    SavedGame saved;
    const auto read = [&] {
        saved = SavedGame::fromJson(profile().savedGame);
        if (!saved.blocksList)
            analytics().logEvent("GEL_LN");
        saved.validate(grid.size(), winSize);
        restore(saved);
    };
    if (const auto failure = failureOf(read))
        return recoverFromBadSave(*failure, saved.maxBlockExp);

    const auto resume = [&] {
        removeEliminatedBlocks(window.winMin - 1);
        hud().onMaxBlockExpUpdate(maxBlockExp_);
    };
    if (failureOf(resume))
        logLoadEvent("GEL_1", {"REB", "MB"}, maxBlockExp_);
    return true;
}

void GameCore::restore(const SavedGame& saved) {
    generateBoard(*saved.blocksList);
    window = saved.window;
    maxBlockExp_ = saved.maxBlockExp;
    time = saved.time;
}

// The board is lost, but a fresh one can give the player their highest block back.
bool GameCore::recoverFromBadSave(const std::string& failure, int savedMaxExp) {
    tellDeveloper(failure);
    profile().savedGame.clear();
    failureOf([] { app().updateUserProfile(profile(), true); });

    if (savedMaxExp > 1 && isBlockExponent(savedMaxExp)) {
        const auto secondFailure = startAround(savedMaxExp);
        if (!secondFailure) {
            logLoadEvent("GEL_2", {"MB"}, savedMaxExp);
            return true;
        }
        logLoadEvent("GEL_3", {"MB_Ex"}, savedMaxExp);
        crashReporter().recordException("GEL_3: " + *secondFailure);
        tellDeveloper(*secondFailure);
        return false;
    }

    // The lost game was the player's best, so its highest block was their highest ever.
    if (profile().score == profile().maxScore) {
        const bool started = !startAround(profile().maxExp);
        logLoadEvent(started ? "GEL_2_1" : "GEL_2_2", {"MB"}, savedMaxExp);
        return started;
    }

    logLoadEvent("GEL_4", {"MB_Non"}, savedMaxExp);
    return false;
}

// Why no board could be dealt around that block, if none could.
std::optional<std::string> GameCore::startAround(int exp) {
    if (!isBlockExponent(exp))
        return fmt::format("No block has the exponent {}", exp);
    return failureOf([&] { onNewBlockSelectionAtStartup(exp); });
}

void GameCore::logLoadEvent(std::string_view code, std::initializer_list<const char*> expKeys, int exp) const {
    std::vector<platform::AnalyticsParam> params;
    for (const char* key : expKeys)
        params.push_back({key, exp});
    params.push_back(sizeParam(grid.size()));
    params.push_back({"WS", winSize});
    analytics().logEvent(code, params);
}

} // namespace zentiq
