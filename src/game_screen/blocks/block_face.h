#pragma once

#include "app/common.h"
#include "app/ui/themes/theme.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace zentiq {

/// What every block shows, on the board or in a dialog: the theme's pictures and the value. Give it any square
/// size; its parts follow.
class BlockFace : public Node {
public:
    bool isInfinity() const;
    /// The face's text, with its spacing tag.
    std::string getValueString() const;
    /// The label, or the picture that stands in for it on the infinity block.
    Node& figure() const;

    Image* bgImage = nullptr;
    Image* overlay1 = nullptr;
    Image* overlay2 = nullptr;
    Image* InfinityImg = nullptr;
    Label* valueText = nullptr;

    BlockTheme blockTheme;
    /// Always 2^ValueExp while it shows a block.
    double Value = 2;
    int ValueExp = 1;

protected:
    /// The parts are laid out in a square of this side, which is then scaled to the node's size.
    static constexpr float designSize = 256;

    BlockFace();

    /// Takes on the exponent and the entry's pictures, but not yet its colours or text.
    void setLook(int exp, const BlockTheme& entry);
    void showColors();
    void showFigure();
    void hideFigure();
    /// The pictures that the entry uses, then the figure.
    std::vector<Node*> shownParts() const;
    void cancelPartTweens() const;

    float naturalLength(int axis) const override;
    void onLayout() override;

    Node* parts = nullptr;

private:
    Image* gloss = nullptr;
};

} // namespace zentiq
