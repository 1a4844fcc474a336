#pragma once

#include "app/common.h"
#include "engine/time/routine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"

namespace zentiq {

/// Praise for a cascade: its length drifts down from the last merged block, and from three merges on a word appears
/// over the board, in the style that `UIGlobals::mergeTextAnimType` picks. Put it on the board's middle, at its scale.
class GoodJobAnim : public Node {
public:
    GoodJobAnim();

    /// `position` is the word's, on the canvas. Only the yellow style minds `enabled`. A new call ends the last one.
    void playTextAnim(Vec2 position, int mergeCount, bool enabled, Rect lastBlockRect);

private:
    struct Cascade {
        Vec2 position;
        int mergeCount;
        /// The last merged block, in this node's units.
        Rect block;

        bool earnsWord() const;
        std::string drawWord() const;
    };

    /// How the combo label comes and goes.
    struct ComboDrift {
        float drop;
        double dropSeconds;
        double fadeIn;
        double hold;
        double fadeOut;
        float endAlpha = 0;
    };

    /// Where the combo label's middle may go, so that its letters stay on the board, clear of its rim and of the
    /// power-up buttons below it.
    Vec2 keptOnBoard(Vec2 wanted) const;
    void PlayGreenTextAnim(const Cascade& cascade);
    void PlayYellowTextAnim(const Cascade& cascade);
    void playYellowWord(const Cascade& cascade);
    void playTextMoveAnim(const Cascade& cascade);
    void flyWordThrough(const Cascade& cascade);

    void park();
    float getXPos(float blockX) const;
    Tween showCombo(const Cascade& cascade, float below, const ComboDrift& drift);
    void showWord(const Cascade& cascade, std::string_view text, const TextStyle& style);
    Routine playGreenBurst();

    Label* comboText = nullptr;
    /// Stands at the given position and holds the word's group.
    Node* effect = nullptr;
    Node* wordGroup = nullptr;
    Node* backing = nullptr;
    Label* word = nullptr;
    Particles* particles = nullptr;
    Image* greenSpriteAnimImage = nullptr;
    /// The yellow style's frame time, which is longer from its first word on.
    double yellowStep = frames(1);
};

} // namespace zentiq
