#include "rewards/quests/daily_quest.h"

#include "app/records/record_json.h"

#include <algorithm>
#include <array>

namespace zentiq {

namespace {

constexpr auto listKey = "DailyQuestDataList";

/// What differs from one weekday to the next.
struct Weekday {
    int merges;
    int mergeReward;
    int blockSteps;
    int videos;
    int videoReward;
};

constexpr std::array<Weekday, 7> week{{
    {800, 125, 6, 3, 100}, // Sunday
    {400, 100, 4, 2, 100},
    {400, 100, 4, 3, 100},
    {400, 100, 4, 1, 50},
    {400, 100, 4, 3, 100},
    {400, 100, 4, 3, 100},
    {400, 150, 6, 3, 100},
}};

} // namespace

DailyQuest DailyQuest::forWeekday(int weekday) {
    const auto& day = week.at(weekday);
    const auto mergeTitle = fmt::format("合并{}个块 ", day.merges);
    const auto videoTitle = day.videos == 1 ? "Watch a video" : fmt::format("Watch {} videos", day.videos);
    return {{
        {.type = DailyQuestTypes::All, .reward = 150, .title = "COMPLETE ALL QUESTS"},
        {.type = DailyQuestTypes::Merge, .target = day.merges, .reward = day.mergeReward, .title = mergeTitle},
        {.type = DailyQuestTypes::Block, .target = day.blockSteps, .reward = 100, .title = "Create the block"},
        {.type = DailyQuestTypes::powerups, .target = 2, .reward = 100, .title = "Use Powerups twice"},
        {.type = DailyQuestTypes::Video, .target = day.videos, .reward = day.videoReward, .title = videoTitle},
    }};
}

DailyQuest DailyQuest::parse(std::string_view json) {
    DailyQuest day{listFromJson<DailyQuestData>(Json::parse(json).value_or(Json())[listKey])};
    if (!day.find(DailyQuestTypes::All) || !day.find(DailyQuestTypes::Block))
        throw std::invalid_argument("The day of quests is incomplete");
    return day;
}

std::string DailyQuest::dump() const {
    return Json::object({{listKey, toJson(DailyQuestDataList)}}).dump();
}

DailyQuestData* DailyQuest::find(int type) {
    const auto quest = std::ranges::find(DailyQuestDataList, type, &DailyQuestData::type);
    return quest == DailyQuestDataList.end() ? nullptr : &*quest;
}

} // namespace zentiq
