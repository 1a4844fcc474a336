#pragma once

#include "game_screen/effects/sprite_anim_controller.h"

namespace zentiq {

/// A flash and a fireball that cools into smoke. It fills its box, and shows nothing between runs.
class Explosion : public SpriteAnimController {
public:
    Explosion();

protected:
    void showFrame(float progress) override;
    void onLayout() override;

private:
    Node* pieces = nullptr;
    Node* flash = nullptr;
    Node* wave = nullptr;
    Node* star = nullptr;
    std::vector<Node*> puffs;
    std::vector<Node*> embers;
};

} // namespace zentiq
