#pragma once

#include "engine/widgets/builders.h"
#include "game_screen/hud/pieces/score_counter.h"

#include <array>

namespace zentiq {

/// Diamonds, score and best score, all read from the profile.
class TopBar : public Node {
public:
    explicit TopBar(std::function<void()> onDiamondsClick);

    void showProfile();
    void showDiamonds();
    /// Raises the best score along with it.
    void addScore(const mpz_class& points);
    void ApplyTheme();

    Image* coinImage = nullptr;
    Label* coinText = nullptr;
    ScoreCounter* scoreText = nullptr;
    Label* crownText = nullptr;

private:
    std::array<Image*, 2> pills{};
};

} // namespace zentiq
