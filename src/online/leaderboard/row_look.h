#pragma once

#include "app/ui/kit/look.h"
#include "engine/widgets/builders.h"

namespace zentiq {

/// What the rows of the rank view and of the top list have in common.
namespace RowLook {

inline constexpr Sprite background{"ranks/row", 44};
inline constexpr Sprite ownBackground{"ranks/own_row", 44};
inline constexpr float lineHeight = 116;
inline constexpr float portraitSide = 100;
inline constexpr float gap = 12;
inline constexpr Insets padding{20, 10, 32, 18};
/// A row of one line, from one to the next.
inline constexpr float pitch = lineHeight + padding.top + padding.bottom + gap;
/// A name keeps to one line, shrinking to fit: broken, its last letters or dots would stand alone on a second.
inline constexpr TextStyle name = style::value.sized(style::body.size).aligned(Align::Left);
/// The node name of a label that shows what a player chose to be called, which may be any text.
inline constexpr auto nameLabel = "playerName";

/// Markup that sets figures at an even pitch, which is tighter on tall displays.
std::string getTextTag();

} // namespace RowLook

/// A place on a board. The first three stand on a medal.
class PlaceBadge : public Node {
public:
    explicit PlaceBadge(int place = 0);

    void setPlace(int place);
    Label& label() { return *label_; }

private:
    Node* medal = nullptr;
    Label* label_ = nullptr;
};

} // namespace zentiq
