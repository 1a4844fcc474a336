#pragma once

#include "app/records/fields.h"

namespace zentiq {

namespace DailyQuestTypes {
inline constexpr int All = 10;
inline constexpr int Merge = 20;
inline constexpr int Block = 30;
inline constexpr int hammer = 40;
inline constexpr int Swap = 50;
inline constexpr int Reshuffle = 60;
inline constexpr int Video = 70;
inline constexpr int powerups = 80;
} // namespace DailyQuestTypes

namespace DailyQuestStatus {
inline constexpr int InProgress = 0;
inline constexpr int Completed = 100; ///< Done, with the reward still to claim.
inline constexpr int Collected = 150;
inline constexpr int Disable = -100; ///< Not offered today.
} // namespace DailyQuestStatus

struct DailyQuestData {
    int type = 0;
    int target = 0; ///< The count to reach; for the block quest, the exponent to make.
    int reward = 0;
    int progress = 0;
    int status = DailyQuestStatus::InProgress;
    std::string title;

    RECORD_FIELDS(type, target, reward, progress, status, title)
};

/// One day's quests in display order.
struct DailyQuest {
    /// A fresh copy from the weekly table, which counts from Sunday as 0. The block quest's target is how far above
    /// the player's highest exponent it is to lie.
    static DailyQuest forWeekday(int weekday);
    /// Throws `std::invalid_argument` unless the text holds a day of quests.
    static DailyQuest parse(std::string_view json);
    std::string dump() const;

    /// Null when the day has no quest of that type.
    DailyQuestData* find(int type);

    std::vector<DailyQuestData> DailyQuestDataList;
};

} // namespace zentiq
