#pragma once

#include "app/common.h"
#include "engine/scene/stage.h"

namespace zentiq {

/// The launch scene: starts the application, waits briefly for the player's country, asks for consent where that is
/// due, and goes on to Home.
class SplashScript : public Scene {
public:
    SplashScript();

    void onStart() override;
    /// Shows the data-removal question over the splash, to try the dialog out.
    void initTest();

private:
    void demandUpdate();
    Routine waitForCountry();
    bool askForConsent();

    Node* logo = nullptr;
};

/// The scene between two loads of the same one.
class EmptyScript : public Scene {
public:
    void onStart() override;
};

} // namespace zentiq
