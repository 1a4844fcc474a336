/*
 * Hides a dialog and its backdrop between press and release, then puts both back as they were.
 */
#include "game_screen/widgets/view_solution_manager.h"

namespace zentiq {
namespace {

constexpr Vec2 outOfTheWay{-2500, 0};

} // namespace

ViewSolutionManager::ViewSolutionManager() : ExButton("", ButtonColor::Violet, Sprite::icon("visibility")) {
    setSize({Metrics::touchTarget, Metrics::touchTarget + Gap::tiny});
    setRadius(PanelStyle::round);
}

void ViewSolutionManager::onPress() {
    ExButton::onPress();
    if (backgroundImage) {
        // Saved at every press, so a release restores whatever opacity and position held just
        // before it, even if they changed since the last one.
        backgroundImageOrgAlpha = backgroundImage->alpha();
        backgroundImage->setAlpha(0);
    }
    if (dialog) {
        panelOrgPos = dialog->position();
        dialog->setPosition(outOfTheWay);
    }
}

void ViewSolutionManager::onRelease() {
    ExButton::onRelease();
    if (backgroundImage)
        backgroundImage->setAlpha(backgroundImageOrgAlpha);
    if (dialog)
        dialog->setPosition(panelOrgPos);
}

} // namespace zentiq
