#pragma once

#include "app/ui/kit/pieces.h"
#include "rewards/daily_reward/daily_streak.h"

namespace zentiq {

/// One rung of the daily reward's ladder.
class DayTile : public Panel {
public:
    explicit DayTile(const DailyReward& reward);

    /// Ticked off, lit up or still to come, by where it stands to the `current` rung.
    void showAgainst(const DailyReward& current);

private:
    int day;
    Node* highLightedImage = nullptr;
    Node* picture = nullptr;
    Node* amount = nullptr;
    Node* frame = nullptr;
    Node* dimImage = nullptr;
    Node* tickImage = nullptr;
};

} // namespace zentiq
