#pragma once

#include "app/common.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

/// What a player could see and touch right now.
namespace zentiq::inspect {

struct NamedButton {
    /// The handler's name; the second of that name ends in "#1", the third in "#2".
    std::string name;
    Button* button = nullptr;
};

/// Those that a tap on their middle would click.
std::vector<NamedButton> buttons();
/// Throws unless it is among them.
Button& button(std::string_view name);
std::vector<std::string> buttonNames();
std::vector<std::string> texts();
/// Those of the texts that are names players chose; none without a stage.
std::vector<std::string> playerNames();
/// From the bottom of the stack to the top.
std::vector<std::string> screens();

struct Overlap {
    /// Drawn after `below`.
    const Label* above = nullptr;
    const Label* below = nullptr;
};

/// Pairs of texts of the top screen, or of the scene if there is none, whose letters cross. A block's figure under
/// an effect that flies over the board does not count.
std::vector<Overlap> overlaps();

/// What is left of a box of the node inside the canvas and the lists around it; empty if it is not drawn.
Rect visibleRect(const Node& node, Rect box);
/// Where a label's letters are seen.
Rect shownInk(const Label& label);
/// Those under `root` that are seen, in the order they are drawn.
std::vector<const Label*> shownLabels(Node& root);
bool isBlockFigure(const Node& label);

/// What is wrong with the look of the top screen, or of the scene if there is none: text that is too small, off the
/// canvas, under the banner or over other text, and pieces that crowd each other (see `crowdedPieces`). Meant for a
/// screen at rest, or for a moment of an animation.
std::vector<std::string> layoutProblems();

} // namespace zentiq::inspect
