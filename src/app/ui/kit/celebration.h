#pragma once

#include "app/ui/kit/frames.h"
#include "engine/widgets/particles.h"

namespace zentiq {

namespace celebrationArt {
inline constexpr Sprite arrow{"celebration/arrow"}; ///< 160x140, pointing right
inline constexpr Sprite cross{"celebration/cross"};
} // namespace celebrationArt

inline constexpr float mainButtonWidth = 600;

/// A dialog for good news: a ribbon across its top edge takes the place of the title band.
class RibbonDialog : public Dialog {
public:
    explicit RibbonDialog(const FrameSpec& spec);

    Label& headline() { return *headline_; }

private:
    Label* headline_ = nullptr;
};

/// Light and rays to float behind a prize.
class Halo : public Node {
public:
    explicit Halo(float side, Color color = palette::amber);

    /// Appears, if it was hidden, and turns from then on.
    void shine();
};

/// For a screen that dims the scene itself, so that it can uncover the diamond counter before it closes.
class Scrim : public Panel {
public:
    Scrim();

    void lift();
};

/// Floats in the middle of its parent, and bursts when it is played.
Build<Particles> confettiBurst();

/// How long the late parts of a dialog take to appear.
inline constexpr double alphaTime = 0.264;

/// Each of these starts from nothing and returns the chain, to go on with.
Tween fadeIn(Node& node, double delay, double seconds = alphaTime);
Tween growIn(Node& node, double delay, double seconds = alphaTime);
Tween springIn(Node& node, double delay);

/// The three ways in which a dialog brings itself on: the box alone and quickly, the box around its growing content,
/// and both from nothing.
void snapOpen(Dialog& dialog);
void unfold(Dialog& dialog);
void swellOpen(Dialog& dialog);

/// A prize has come to rest: it wiggles, and the device with it.
void wiggle(Node& prize);

} // namespace zentiq
