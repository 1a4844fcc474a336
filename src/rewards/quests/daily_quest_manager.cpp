#include "rewards/quests/daily_quest_manager.h"

#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/screens/dialogs/dialog_data.h"
#include "core/saved_game.h"
#include "online/analytics/analytics.h"
#include "platform/parse.h"
#include "rewards/calendar.h"

#include <algorithm>
#include <array>

namespace zentiq {

namespace {

/// A player who has yet to make 512 always aims for 16384.
constexpr int firstExpWithOwnTarget = 9;
constexpr int beginnerBlockTarget = 14;
constexpr int stepsAboveStartBlock = 4;

constexpr std::array weekdayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

int weekdayOf(DateTime time) {
    // The first day of year 1 was a Monday.
    return static_cast<int>((time.ticks() / TimeSpan::ticksPerDay + 1) % weekdayNames.size());
}

int blockTarget(int maxBlock, int steps) {
    return maxBlock < firstExpWithOwnTarget ? beginnerBlockTarget : platform::addClamped(maxBlock, steps);
}

/// Keeps the all-quests quest in step when another is completed or reopened.
void countTowardsAll(DailyQuest& day, int change) {
    if (auto* all = day.find(DailyQuestTypes::All))
        all->progress = platform::addClamped(all->progress, change);
}

} // namespace

void DailyQuestManager::init(int maxBlockExp) {
    try {
        if (calendar::isNewDay(PrefKeys::dailyQuestDt) || !prefs().has(PrefKeys::dailyQuestDataKey))
            setNewDailyQuest(maxBlockExp);
        else
            dailyQuest = DailyQuest::parse(prefs().getString(PrefKeys::dailyQuestDataKey));
    } catch (const std::invalid_argument& error) {
        crashReporter().recordException(error.what());
        setNewDailyQuest(maxBlockExp);
    }
}

void DailyQuestManager::setNewDailyQuest(int maxBlock) {
    auto day = DailyQuest::forWeekday(weekdayOf(now()));

    auto& block = *day.find(DailyQuestTypes::Block);
    if (const int target = blockTarget(maxBlock, block.target); target <= Constants::infinityExp)
        block.target = target;
    else
        block.status = DailyQuestStatus::Disable;

    const auto offered =
        std::ranges::count(day.DailyQuestDataList, DailyQuestStatus::InProgress, &DailyQuestData::status);
    day.find(DailyQuestTypes::All)->target = static_cast<int>(offered) - 1;

    dailyQuest = std::move(day);
    calendar::markToday(PrefKeys::dailyQuestDt);
    saveDailyQuestData();
}

DailyQuest& DailyQuestManager::loadedDay() {
    if (!dailyQuest)
        init(getMaxBlockValue());
    return *dailyQuest;
}

void DailyQuestManager::updateDailyQuestData(int type, int count) {
    auto* quest = dailyQuest ? dailyQuest->find(type) : nullptr;
    if (!quest) {
        crashReporter().recordException(fmt::format("No daily quest of type {} is loaded", type));
        return;
    }
    if (quest->status != DailyQuestStatus::InProgress)
        return;

    quest->progress = type == DailyQuestTypes::Block ? count : platform::addClamped(quest->progress, count);
    if (quest->progress >= quest->target) {
        quest->progress = quest->target;
        quest->status = DailyQuestStatus::Completed;
        countTowardsAll(*dailyQuest, 1);
    }
    if (type == DailyQuestTypes::Video)
        saveDailyQuestData();
}

void DailyQuestManager::resetMaxBlock(int maxBlock) {
    auto& day = loadedDay();
    auto* block = day.find(DailyQuestTypes::Block);
    if (!block)
        return;

    if (block->status == DailyQuestStatus::Completed || block->status == DailyQuestStatus::Collected)
        countTowardsAll(day, -1);
    block->target = blockTarget(maxBlock, stepsAboveStartBlock);
    block->progress = 0;
    block->status = DailyQuestStatus::InProgress;
    saveDailyQuestData();
}

std::vector<DailyQuestData> DailyQuestManager::getToadayQuest() {
    isAllDailyQuestCompleted();
    return loadedDay().DailyQuestDataList;
}

int DailyQuestManager::getTargetBlockExp() {
    const auto* block = loadedDay().find(DailyQuestTypes::Block);
    return block ? block->target : beginnerBlockTarget;
}

bool DailyQuestManager::isAllDailyQuestCompleted() {
    auto& day = loadedDay();
    const bool othersDone = std::ranges::all_of(day.DailyQuestDataList, [](const DailyQuestData& quest) {
        return quest.type == DailyQuestTypes::All || quest.status != DailyQuestStatus::InProgress;
    });

    auto* all = day.find(DailyQuestTypes::All);
    if (othersDone && all && all->status == DailyQuestStatus::InProgress)
        all->status = DailyQuestStatus::Completed;
    return othersDone;
}

bool DailyQuestManager::isAnyDailyQuestCompleted() const {
    return dailyQuest &&
           std::ranges::count(dailyQuest->DailyQuestDataList, DailyQuestStatus::Completed, &DailyQuestData::status) > 0;
}

void DailyQuestManager::saveDailyQuestData() const {
    if (dailyQuest)
        prefs().setString(PrefKeys::dailyQuestDataKey, dailyQuest->dump());
}

void DailyQuestManager::saveDailyQuestData(std::vector<DailyQuestData> dqList) {
    dailyQuest = DailyQuest{std::move(dqList)};
    saveDailyQuestData();
}

void DailyQuestManager::onFBEvent() {
    prefs().remove(PrefKeys::dailyQuestDt);
}

int DailyQuestManager::getMaxBlockValue() const {
    if (profile().savedGame.empty())
        return 1;
    try {
        return SavedGame::fromJson(profile().savedGame).maxBlockExp;
    } catch (const std::invalid_argument& error) {
        log::error("DailyQuest Exception in loading Saved Game: {}", error.what());
        if (uiGlobals().isDeveloperUser)
            pushScreen(ScreenType::InfoDialog,
                       InfoData{.title = "DailyQuest Load Game Exception", .infoText = error.what()});
        return 1;
    }
}

void DailyQuestManager::test() const {
    for (int ahead = 0; ahead < std::ssize(weekdayNames); ++ahead) {
        const int weekday = weekdayOf(now().addDays(ahead));
        log::info("day ibt: {}, day: {}", weekday, weekdayNames[weekday]);
    }
}

} // namespace zentiq
