#pragma once

#include "app/common.h"
#include "core/game_core.h"
#include "drive/board_audit.h"

#include <optional>
#include <stdexcept>

namespace zentiq {

/// A rule of the soak that the game broke.
struct SoakFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Holds the running game to what must survive any input: no exception, no negative balance, no lowered best score
/// and a whole board. Its functions throw `SoakFailure`.
class SoakWatch {
public:
    /// Call it after every frame. It audits the board from each rest on, as long as only play can change it.
    void afterFrame();
    /// Something other than play may change the board, such as a tap on a power-up: audit it afresh from its next
    /// rest.
    void forgetBoard();
    /// Call it after every command, with the driver's state.
    void check(const Json& state);

    /// Frames played since the watch began.
    long frames() const { return frames_; }

private:
    void watchBoard(GameCore& core);
    void auditFrame(GameCore& core);
    void checkScores(const Json& state);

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
};

/// Whether one score, in decimal digits without leading zeros, is below the other.
bool isLowerScore(const std::string& score, const std::string& than);

} // namespace zentiq
