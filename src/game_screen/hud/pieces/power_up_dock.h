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

private:
    void shareOutWidth();

    std::map<int, DockButton*> buttons;
    DockButton* videoAdBtn = nullptr;
};

} // namespace zentiq
