/*
 * Unwraps the list of daily rewards from its JSON document.
 */
#include "app/records/rewards.h"

#include "app/records/record_json.h"

namespace zentiq {

ListOfDailyReward ListOfDailyReward::parse(std::string_view json) {
    // Unreadable text becomes a null value, which ends in the exception from `requireArray`.
    return {listFromJson<zentiq::DailyReward>(Json::parse(json).value_or(Json())["DailyReward"])};
}

} // namespace zentiq
