#pragma once

#include "app/ui/kit/pieces.h"

// What the daily features' screens have in common.
namespace zentiq {

/// The player's diamonds, in plain digits.
class BalanceCounter : public Counter {
public:
    BalanceCounter();

    void showBalance();
};

/// Stands in for a claim button until the next day.
class ComeBackTimer : public Panel {
public:
    explicit ComeBackTimer(std::string_view caption);

    void show(TimeSpan remaining);

private:
    Label* timerText = nullptr;
};

/// More diamonds for a higher `rank`, from 0 to 3.
Sprite prizePicture(int rank);

} // namespace zentiq
