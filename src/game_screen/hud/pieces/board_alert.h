#pragma once

#include "app/common.h"
#include "engine/time/routine.h"
#include "engine/widgets/particles.h"

namespace zentiq {

/// The warning that the board is nearly full: its outline pulses, and so does the button that would help.
class BoardAlert : public Node {
public:
    explicit BoardAlert(Node& powerUpButton);

    void setWarning(bool show);

private:
    void pulseOutline();
    Routine runPUAnim();

    Node& powerUpButton;
    Particles* powerupBtnParticle = nullptr;
    bool isAlertAnimRunning = false;
    bool soundPlayed = false;
    Task buttonPulse;
};

} // namespace zentiq
