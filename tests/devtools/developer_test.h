#pragma once

#include "app/app_manager.h"
#include "app/globals.h"
#include "engine/scene/stage.h"
#include "support/play_test.h"

namespace zentiq {

class DeveloperTest : public PlayTest {
protected:
    ~DeveloperTest() override { log::setEnabled(false); }

    static void becomeDeveloper() {
        uiGlobals().developerIds = {profile().userId};
        uiGlobals().isDeveloperUser = app().isDeveloper();
    }

    void open(ScreenType screen) {
        driver().open(screen);
        wait(1);
    }

    /// Replaces the text of the field that has the keyboard.
    void retype(std::string_view text) {
        for (int key = 0; key < 60; ++key)
            stage().input().post({InputEvent::Kind::Backspace});
        driver().type(text);
    }

    /// Taps a button that asks for a text, and saves this one.
    void enter(std::string_view button, std::string_view text) {
        tap(button);
        wait(1);
        retype(text);
        tap("onBtnOkClick");
        wait(1);
    }
};

} // namespace zentiq
