#pragma once

#include "app/ui/kit/buttons.h"

namespace zentiq {

/// A round eye button. While it is held, a dialog and its dimming are out of the way and the board can be seen.
class ViewSolutionManager : public ExButton {
public:
    ViewSolutionManager();

    void onPress() override;
    void onRelease() override;

    /// Either may be left unset.
    Handle<Node> backgroundImage;
    Handle<Node> dialog;

private:
    float backgroundImageOrgAlpha = 1;
    Vec2 panelOrgPos;
};

} // namespace zentiq
