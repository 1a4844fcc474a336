/*
 * Stores a new score at once and lets the label catch up in steps. addPoints() must come before
 * showAdded(), since it sets the start and the total that countUp() works with.
 */
#include "game_screen/hud/pieces/score_counter.h"

#include "app/globals.h"
#include "app/ui/abbreviation.h"

namespace zentiq {
namespace {

constexpr int maxIncreamnetLoop = 5;
constexpr double scoreIncreamentTime = frames(4);
constexpr int usualDigits = 6;
constexpr int mostDigits = 9;

} // namespace

std::string displayScore(const mpz_class& score) {
    return AbbreviationUtility::AbbreviateScore(score, uiGlobals().noOfDigitDisplayUserScore);
}

mpz_class ScoreCounter::addPoints(const mpz_class& points) {
    userScore = std::max(AbbreviationUtility::parseScore(profile().score), lastScore);
    finalScore = userScore + points;
    profile().score = AbbreviationUtility::ScoreBigIntToString(finalScore);
    return finalScore;
}

void ScoreCounter::showAdded(const mpz_class& points) {
    // 100 points give a step of 20: from 0 the label shows 20, 40 and 60, then 100. Fewer than 5
    // points would give a step of 0 and a count without end, so small amounts are shown directly.
    if (points > maxIncreamnetLoop) {
        scoreIncreament = points / maxIncreamnetLoop;
        // A running count is not started again, as it reads the new step and total on its next
        // turn.
        if (!counting.running())
            counting = start(countUp());
    } else {
        showStored();
        checkUserDisplayScore();
    }
}

Routine ScoreCounter::countUp() {
    while (true) {
        userScore += scoreIncreament;
        if (userScore + scoreIncreament >= finalScore)
            break;
        setMarkup(displayScore(userScore));
        co_await seconds(scoreIncreamentTime);
    }
    lastScore = userScore = finalScore;
    showStored();
    checkUserDisplayScore();
}

void ScoreCounter::showStored() {
    setMarkup(displayScore(AbbreviationUtility::parseScore(profile().score)));
}

// When points no longer change the shortened figure, it gets another digit.
void ScoreCounter::checkUserDisplayScore() {
    if (std::exchange(lastDisplayScore, text()) != text())
        return;
    int& digits = uiGlobals().noOfDigitDisplayUserScore;
    digits = std::min(digits + 1, mostDigits);
    // With nothing remembered, the next check only notes the new text.
    lastDisplayScore.clear();
}

void ScoreCounter::resetDigits() {
    uiGlobals().noOfDigitDisplayUserScore = usualDigits;
    lastDisplayScore.clear();
}

} // namespace zentiq
