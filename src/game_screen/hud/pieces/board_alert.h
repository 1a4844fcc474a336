#pragma once

#include "app/common.h"
#include "engine/time/routine.h"
#include "engine/widgets/particles.h"

namespace zentiq {

class ExButton;

/// The warning that the board is nearly full: its outline pulses, and so does the button that would help.
class BoardAlert : public Node {
public:
    explicit BoardAlert(ExButton& powerUpButton);

    void setWarning(bool show);
    /// While a screen stands in front of the board: the outline keeps its brightness and the button settles, so
    /// that the frame beneath the screen stays still and is drawn once.
    void holdStill(bool held);

    /// How far into the board the outline and its glow reach.
    static constexpr float depthInside = 34;
    /// How far the button swells at each beat of its pulse.
    static constexpr float punchScale = 1.3f;

private:
    void pulseOutline();
    void startPulses();
    void stopPulses();
    Routine runPUAnim();

    ExButton& powerUpButton;
    Particles* powerupBtnParticle = nullptr;
    bool isAlertAnimRunning = false;
    bool soundPlayed = false;
    bool held = false;
    Task buttonPulse;
    /// The button's own swelling, apart from whatever else moves it, such as the dock's fade.
    Task buttonScale;
};

} // namespace zentiq
