/*
 * Gives developers raw SQL on the app's database, a logged trial of price and score parsing, and
 * the built-in colour themes.
 */
#include "app/app_manager.h"
#include "app/storage/database_manager.h"
#include "app/ui/abbreviation.h"
#include "app/ui/themes/palette.h"
#include "platform/parse.h"

#include <cmath>

namespace zentiq {
namespace {

constexpr std::string_view samplePrice = "$49.99";
constexpr auto sampleScore = "123456789123456789123456789123456789123456789123456789123456789123456789123456789";

} // namespace

std::optional<std::string> AppManager::RunSql(const std::string& sql) {
    const std::vector<std::string> rows = database().RunSql(sql);
    // A statement without result rows yields no text at all; otherwise every row, the last
    // included, ends in a line break.
    if (rows.empty())
        return std::nullopt;
    return platform::join(rows, "\n") + "\n";
}

void AppManager::test() {
    // The currency sign has to go before the number is parsed. The whole price is rounded up, so
    // 49.99 is logged as 50.
    const std::string_view digits = samplePrice.substr(1);
    const auto price = static_cast<float>(platform::parseDouble(digits).value());
    log::error("Str Price:{}", digits);
    log::error("Float Price:{}", price);
    log::error("Int Price:{}", static_cast<int>(std::ceil(price)));
    log::error("Big Int is :{}",
               AbbreviationUtility::ScoreBigIntToString(AbbreviationUtility::parseScore(sampleScore)));
}

ColorThemes AppManager::GetColorThemes() {
    return palette::builtInThemes();
}

} // namespace zentiq
