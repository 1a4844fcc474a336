#pragma once

#include "app/common.h"
#include "engine/time/routine.h"
#include "engine/widgets/label.h"

#include <gmpxx.h>

namespace zentiq {

/// The game's score. It adds points to the profile at once, and counts up to the new total.
class ScoreCounter : public Label {
public:
    using Label::Label;

    /// Adds the points to the stored score and returns the new total, which `showAdded` then puts on screen.
    mpz_class addPoints(const mpz_class& points);
    /// At once, or counting up to the total.
    void showAdded(const mpz_class& points);
    void showStored();
    /// Back to the usual number of digits.
    void resetDigits();

private:
    Routine countUp();
    void checkUserDisplayScore();

    mpz_class userScore;
    mpz_class finalScore;
    mpz_class lastScore;
    mpz_class scoreIncreament;
    Task counting;
    std::string lastDisplayScore;
};

/// A score as the HUD shows it, with markup.
std::string displayScore(const mpz_class& score);

} // namespace zentiq
