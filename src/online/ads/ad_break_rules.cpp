/*
 * Decides which factor, if any, an ad break's sum uses. Each call first brings the count of days
 * up to date, then picks a table by that count and draws from it by weight.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "online/ads/ad_break_screen_data.h"
#include "online/ads/pacing.h"
#include "platform/random.h"

#include <array>
#include <numeric>
#include <span>

namespace zentiq {
namespace {

constexpr auto lastDayKey = "tableDt";
constexpr int firstHardDay = 80;
constexpr int firstMixedDay = 220;
constexpr int noCard = -1;

struct Factor {
    int value;
    int weight;
};

// The order matters: the first eight entries form the easy table and the rest the hard one.
constexpr auto allFactors = std::to_array<Factor>({
    {2, 70},
    {3, 70},
    {4, 70},
    {5, 70},
    {6, 30},
    {7, 30},
    {8, 30},
    {9, 30},
    {11, 70},
    {12, 70},
    {13, 70},
    {14, 70},
    {15, 70},
    {16, 70},
    {17, 70},
    {18, 70},
    {19, 70},
});
constexpr auto easyFactors = std::span(allFactors).first(8);
constexpr auto hardFactors = std::span(allFactors).subspan(easyFactors.size());

// Walks the table, subtracting weights until the number drawn falls below zero. In the easy table,
// a draw of 300 passes the four entries of 70, leaving 20, and the next 30 takes it below zero:
// the result is 6.
int draw(std::span<const Factor> table) {
    const int total =
        std::accumulate(table.begin(), table.end(), 0, [](int sum, Factor each) { return sum + each.weight; });
    int remaining = platform::Random::instance().range(0, total);
    for (const Factor& factor : table) {
        remaining -= factor.weight;
        if (remaining < 0)
            return factor.value;
    }
    return table.back().value;
}

int countToday() {
    // Yesterday as the default makes the very first call count. Later calls on the same date, or
    // on an earlier one, add nothing.
    if (now().date() > prefs().getDateTime(lastDayKey, now().addDays(-1)).date()) {
        prefs().setDateTime(lastDayKey, now());
        AdPacing::addToPreference(tableDaysKey, 1);
    }
    prefs().flush();
    return prefs().getInt(tableDaysKey);
}

} // namespace

// The sums grow harder, and rarer, with the days played.
int AppManager::getAdBreakMultiplier() {
    const int days = countToday();
    if (days < firstHardDay)
        return draw(easyFactors);
    // From 80 to 219, even counts get a hard factor and odd ones no sum: 82 draws, 81 does not.
    if (days < firstMixedDay)
        return days % 2 == 0 ? draw(hardFactors) : noCard;
    return days % 4 == 0 ? draw(allFactors) : noCard;
}

} // namespace zentiq
