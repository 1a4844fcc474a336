/*
 * Wraps the demo clip in a dialog over a scrim that catches the pointer. Showing starts the clip
 * and hiding stops it, so no clip runs behind a hidden dialog. A counter in the preferences limits
 * how often a newcomer sees it unasked.
 */
#include "game_screen/powerups/demo_dialog.h"

#include "app/ui/kit/kit.h"
#include "game_screen/powerups/demo_clip.h"

namespace zentiq {
namespace {

constexpr int showings = 2;
constexpr double growSeconds = 0.3;

} // namespace

DemoDialog::DemoDialog(PowerUpType type, const PowerUpLook& look) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
    add(ui::panel({.color = palette::scrim}).fill().catchesPointer(),
        ui::dialog({look.title})
            .as(box)
            .with(ui::make<DemoClip>(type, look.icon).as(videoPlayer), ui::paragraph(look.hint),
                  ui::button("GOT IT", ButtonColor::Green).fillWidth().onClick("onBtnCloseHammerVideo", [this] {
                      onBtnCloseHammerVideo();
                  })));
    setActive(false);
}

void DemoDialog::show() {
    setActive(true);
    box->setScale(0);
    box->tween().scale(dialogScale(), growSeconds).ease(ease::outBack);
    videoPlayer->play();
}

void DemoDialog::showToNewcomer(const char* countKey) {
    const int count = prefs().getInt(countKey, 0);
    // Counts 0 and 1 show the dialog, and 2 ends it.
    if (count >= showings)
        return;
    try {
        // The showing is counted before it begins.
        prefs().setInt(countKey, count + 1);
        show();
    } catch (const std::exception& error) {
        log::error("Cannot show the demo: {}", error.what());
        hide();
        // A demo that failed once isn't tried again: 100 is well past the limit of 2. The dialog
        // is hidden first, so a half-opened one can't stay over the game.
        prefs().setInt(countKey, neverAgain);
    }
}

void DemoDialog::hide() {
    videoPlayer->stop();
    setActive(false);
}

void DemoDialog::onBtnCloseHammerVideo() {
    playClick();
    hide();
}

bool DemoDialog::onBackKey() {
    onBtnCloseHammerVideo();
    return true;
}

} // namespace zentiq
