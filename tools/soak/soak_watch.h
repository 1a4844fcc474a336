#pragma once

#include "app/common.h"
#include "app/records/user_profile.h"
#include "core/game_core.h"
#include "drive/board_audit.h"

#include <optional>
#include <stdexcept>

namespace zentiq {

/// A rule of the soak that the game broke.
struct SoakFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Holds the running game to what must survive any input: no exception, no negative balance shown or stored, no
/// lowered best score, a whole board, no long frame, no failed save kept from the player, and a relaunch that holds
/// what was saved. Its functions throw `SoakFailure`.
class SoakWatch {
public:
    /// No limit when empty.
    explicit SoakWatch(std::optional<double> longestFrameSeconds = {}) : longestFrameSeconds(longestFrameSeconds) {}

    /// Call it after every frame, with the real time it took. It audits the board from each rest on, as long as only
    /// play can change it.
    void afterFrame(double frameSeconds = 0);
    /// Something other than play may change the board, such as a tap on a power-up: audit it afresh from its next
    /// rest.
    void forgetBoard();
    /// Call it after every command, with the driver's state.
    void check(const Json& state);

    /// The game logged a failed save; one while it quits cannot be told.
    void saveFailed(bool whileQuitting);
    /// Call it before the game quits: a save that failed a while ago must have been told.
    void checkToldBeforeQuit();
    /// The game has quit with this stored, or with files that were broken on purpose; the next launch starts.
    void relaunching(std::optional<UserProfile> savePoint);

    /// Frames played since the watch began.
    long frames() const { return frames_; }

private:
    void watchBoard(GameCore& core);
    void auditFrame(GameCore& core);
    void checkScores(const Json& state);
    void checkFrameTime(double frameSeconds);
    void checkRelaunch();

    long frames_ = 0;
    /// A new scene may put its board where the last one was.
    Handle<GameCore> watchedCore;
    std::optional<BoardAudit> audit;
    std::vector<int> lastLayout;
    int stillFrames = 0;
    int restlessFrames = 0;
    bool restChecked = false;
    std::optional<std::string> violation;

    std::string playerId;
    std::string bestScore = "0";

    std::optional<double> longestFrameSeconds;
    /// Since the launch; the first, which loads what the game needs, is not held to the limit.
    long framesOfThisRun = 0;
    std::optional<long> failedSaveFrame;
    /// What was played since is lost at the next restart.
    bool aSaveFailed = false;
    bool toldOfFailedSave = false;
    std::optional<UserProfile> savePoint;
};

/// Whether the driver's texts show a negative figure, such as "-5" or "-999,999", other than as a player's name.
bool showsNegativeFigure(const Json& texts, const std::vector<std::string>& names = {});

/// Whether one score, in decimal digits without leading zeros, is below the other.
bool isLowerScore(const std::string& score, const std::string& than);

} // namespace zentiq
