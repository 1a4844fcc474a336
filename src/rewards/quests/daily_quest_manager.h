#pragma once

#include "app/common.h"
#include "rewards/quests/daily_quest.h"

#include <optional>

namespace zentiq {

/// Keeps the five quests of the calendar day: takes progress from the game and decides when each is completed.
class DailyQuestManager : public Instance<DailyQuestManager> {
public:
    /// Loads the stored day, or starts a new one with its block quest set above `maxBlockExp`.
    void init(int maxBlockExp);

    /// Adds `count` to the quest of `type`; for the block quest `count` is the exponent just made. Only a video is
    /// saved at once, the rest with the game.
    void updateDailyQuestData(int type, int count);
    /// Sets the block quest afresh above the start block that the player chose.
    void resetMaxBlock(int maxBlock);

    /// The day's quests in display order.
    std::vector<DailyQuestData> getToadayQuest();
    int getTargetBlockExp();
    /// Whether nothing but the all-quests quest is left, which this then completes.
    bool isAllDailyQuestCompleted();
    /// Whether a reward waits to be claimed.
    bool isAnyDailyQuestCompleted() const;

    void saveDailyQuestData() const;
    void saveDailyQuestData(std::vector<DailyQuestData> dqList);

    /// A sign-in or sign-out: the next `init` starts a new day.
    void onFBEvent();
    /// The highest exponent of the saved game, 1 without one.
    int getMaxBlockValue() const;
    /// Logs the coming week's days as the weekly table indexes them.
    void test() const;

private:
    void setNewDailyQuest(int maxBlock);
    DailyQuest& loadedDay();

    std::optional<DailyQuest> dailyQuest;
};

} // namespace zentiq
