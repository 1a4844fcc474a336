#pragma once

#include "core/power_up_overlay.h"
#include "engine/scene/node.h"
#include "game_screen/powerups/power_up_looks.h"

namespace zentiq {

class DemoClip;

/// Covers a power-up's overlay with a looping clip of how it is used. It is hidden until it is shown.
class DemoDialog : public Node {
public:
    DemoDialog(PowerUpType type, const PowerUpLook& look);

    void show();
    /// Shows it unless the preference `countKey` says that the player has seen it twice.
    void showToNewcomer(const char* countKey);
    void hide();
    bool onBackKey() override;

    /// The count that ends the showings for good.
    static constexpr int neverAgain = 100;

private:
    void onBtnCloseHammerVideo();

    Node* box = nullptr;
    DemoClip* videoPlayer = nullptr;
};

} // namespace zentiq
