#pragma once

#include "app/codes.h"
#include "app/ui/art.h"
#include "app/ui/kit/buttons.h"

#include <map>

namespace zentiq {

class DockButton;

/// The priced power-up buttons and the video button. Each is hidden until it is revealed.
class PowerUpDock : public Node {
public:
    struct PowerUp {
        int type;
        const char* buttonName;
        Sprite picture;
    };

    /// From left to right.
    static constexpr std::array<PowerUp, 5> powerUps{{
        {PowerUpTypes::HAMMER, "onBtnPowerUpDestroy", art::hammer},
        {PowerUpTypes::SWAP, "onBtnPowerUpSwap", art::swap},
        {PowerUpTypes::BOMB, "onBtnPowerUpBomb", art::bomb},
        {PowerUpTypes::BLOCK_2X, "onBtnPowerUp2x", art::times2},
        {PowerUpTypes::SHUFFLE, "onBtnPowerUpShuffle", art::shuffle},
    }};

    PowerUpDock(const std::function<void(int)>& onPowerUpClick, std::function<void()> onVideoClick);

    ExButton& button(int type) const;
    void reveal(int type);
    void setPrice(int type, int price);

    void offerVideo(bool available);
    void setVideoReward(std::string_view text);

    /// Keeps room around that button for it to swell about its middle to `scale` without covering its neighbours,
    /// the bars above and below or the edge of the screen. Call it before any button is revealed.
    void keepRoomToSwell(int type, float scale);

private:
    /// What the swelling button needs on either side: a share of its width, and the room that the edge of the screen
    /// already gives its outer side.
    struct SwellRoom {
        float share = 0;
        float edge = 0;
    };

    void shareOutWidth();
    SwellRoom swellRoom() const;

    std::map<int, DockButton*> buttons;
    DockButton* videoAdBtn = nullptr;
    int swelling = 0;
    float swellScale = 1;
};

} // namespace zentiq
