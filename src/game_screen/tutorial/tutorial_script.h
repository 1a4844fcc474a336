#pragma once

#include "core/cell.h"
#include "game_screen/tutorial/tutorial_state.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zentiq {

/// What the tutorial says, with a line of English for each text that is not English.
struct TutorialTexts {
    std::string_view header;
    std::string_view headerInEnglish;
    std::string_view subText;
    std::string_view subTextInEnglish;
};

/// One move that the player is asked to make.
struct TutorialStep {
    struct Placed {
        Cell cell;
        int exp;
    };
    struct Leg {
        Cell to;
        double seconds;
    };

    TutorialState state;
    TutorialState next;
    TutorialTexts texts;
    /// When there are any, they replace the board.
    std::vector<Placed> blocks;
    /// The one block that can be picked up, and the way the hand takes it.
    Cell start;
    std::vector<Leg> path;
    /// Unset when the step can only be won by merging on contact.
    std::optional<Cell> allowedDrop;
};

namespace TutorialScript {

/// The steps reach this far.
inline constexpr BoardSize space{.rows = 5, .cols = 5};
inline constexpr TutorialTexts farewell{"优秀! ", "Excellent!", "开始!   ", "Now the real game begins"};

/// Null for a state that has no step.
const TutorialStep* stepOf(TutorialState state);
/// The exponent that enters a column during that step.
int newBlockExp(TutorialState state, int col);

} // namespace TutorialScript
} // namespace zentiq
