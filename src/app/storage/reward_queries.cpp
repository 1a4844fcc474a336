/*
 * Reads and writes the milestones and the daily rewards in the player's database. Lookups go
 * through selectFirst, which adds LIMIT 1, so a query's order decides which row is returned. The
 * last method carries the profile's daily reward progress over to the reward table and therefore
 * needs a current profile.
 */
#include "app/constants.h"
#include "app/globals.h"
#include "app/storage/connection.h"
#include "app/storage/database_manager.h"

namespace zentiq {

std::optional<MilestoneDef> DatabaseManager::GetMileStoneDefById(int exp) {
    return dbConn->selectFirst<MilestoneDef>("SELECT * FROM MilestoneDef WHERE status > 0 AND blockExp = ?", {exp});
}

// Strictly above `exp`: with milestones at 10, 12 and 15, asking for 10 gives 12. The ascending
// order makes the single row the nearest one.
std::optional<MilestoneDef> DatabaseManager::GetNextMileStoneDef(int exp) {
    return dbConn->selectFirst<MilestoneDef>(
        "SELECT * FROM MilestoneDef WHERE status > 0 AND blockExp > ? ORDER BY blockExp", {exp});
}

std::optional<MilestoneDef> DatabaseManager::GetSecondLastMileStoneDefById(int exp) {
    return dbConn->selectFirst<MilestoneDef>("SELECT * FROM MilestoneDef WHERE blockExp = ?", {exp});
}

void DatabaseManager::SaveMileStone(const MilestoneDef& row) {
    dbConn->insertOrReplace("MilestoneDef", MilestoneDef(row).fields());
}

// With `exp` 10 this changes the milestone at 11, and nothing if there is none.
void DatabaseManager::UnlockNextMileStone(int exp) {
    dbConn->execute("UPDATE MilestoneDef SET offers = 1, availed = 1 WHERE blockExp = ? + 1", {exp});
}

void DatabaseManager::ResetMilestones() {
    dbConn->execute("UPDATE MilestoneDef SET offers = 0, availed = 0");
}

// The rows are written one by one, so a failure keeps those before it unless the caller has opened
// a transaction.
void DatabaseManager::SaveDailyRewardDef(const std::vector<DailyRewardDef>& rows) {
    for (auto row : rows)
        dbConn->insertOrReplace("DailyRewardDef", row.fields());
}

void DatabaseManager::UpdateDailyRewardDef(const DailyRewardDef& row) {
    dbConn->update("DailyRewardDef", DailyRewardDef(row).fields());
}

std::optional<DailyRewardDef> DatabaseManager::GetDailyRewardById(int id) {
    return dbConn->selectFirst<DailyRewardDef>("SELECT * FROM DailyRewardDef WHERE id = ?", {id});
}

std::vector<DailyRewardDef> DatabaseManager::GetDailyRewardForMonth(int year, int monthNo) {
    return dbConn->select<DailyRewardDef>(
        "SELECT * FROM DailyRewardDef WHERE year = ? AND monthNo = ? ORDER BY itemOrder", {year, monthNo});
}

// There is a lower bound only, so a row dated after today matches as well.
std::optional<DailyRewardDef> DatabaseManager::GetAvailedDailyRewardToday() {
    return dbConn->selectFirst<DailyRewardDef>("SELECT * FROM DailyRewardDef WHERE availedDt >= ?",
                                               {now().date().format()});
}

void DatabaseManager::UpdateDailyRewardsWithAsUserProfile() {
    if (!globals().userProfile)
        return;
    const auto taken = DateTime::parse(profile().lastDRAvailedDT);
    // An empty optional compares as less than any date, so a date that cannot be parsed, like one
    // not above the default, falls back to now, and `*taken` is read only when it holds a value.
    const DateTime availedDt = taken > DateTime::parse(Constants::DefaultDateTime) ? *taken : now();
    // Every day marked gets the same date: with a last id of 5, the rows up to 5 all carry
    // `availedDt`.
    dbConn->execute("UPDATE DailyRewardDef SET isAvailed = ?, availedDt = ? WHERE id <= ?",
                    {Status::YES, availedDt.format(), profile().lastDRAvailedID});
}

} // namespace zentiq
