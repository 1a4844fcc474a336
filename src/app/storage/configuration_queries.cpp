/*
 * Reads and writes the tables that configure the game, and runs SQL that is handed in as text.
 * FeaturesConfig is looked up in a copy held in globals().fc, which is filled on first use and
 * read again after each save here; the other tables are queried each time.
 */
#include "app/constants.h"
#include "app/globals.h"
#include "app/storage/connection.h"
#include "app/storage/database_manager.h"
#include "platform/files.h"

#include <algorithm>

namespace zentiq {

std::optional<FeaturesConfig> DatabaseManager::GetFeaturesConfig(int type) {
    // A reference, so the reload below fills the very list that is searched next. An empty result
    // is not remembered: the next call asks the database again.
    const auto& cache = globals().fc;
    if (cache.empty())
        reloadFeaturesConfigs();
    const auto row = std::ranges::find(cache, type, &FeaturesConfig::type);
    // Returns a copy of the row, which a later reload does not touch.
    return row == cache.end() ? std::nullopt : std::optional(*row);
}

void DatabaseManager::SaveFeaturesConfig(const FeaturesConfig& row) {
    // fields() points into the object it is called on. The temporary copy lives until the call has
    // returned, which is long enough for the write.
    dbConn->insertOrReplace("FeaturesConfig", FeaturesConfig(row).fields());
    reloadFeaturesConfigs();
}

void DatabaseManager::reloadFeaturesConfigs() {
    // In version 120, rows with a minVersion of 100 or 120 are loaded and one with 130 is not, so
    // a row just saved may be absent from the cache.
    globals().fc = dbConn->select<FeaturesConfig>("SELECT * FROM FeaturesConfig WHERE minVersion <= ?",
                                                  {globals().AppVersionNumeric});
}

std::optional<FeaturesConfig> DatabaseManager::GetFeaturesConfigMaxTs() {
    // Stamps more than a day ahead are passed over, so that one far in the future does not count
    // as the latest.
    return dbConn->selectFirst<FeaturesConfig>(
        "SELECT * FROM FeaturesConfig WHERE updatedAt <= ? ORDER BY updatedAt DESC", {now().addDays(1).format()});
}

std::vector<SqlsDef> DatabaseManager::GetSqlsDef() {
    return dbConn->select<SqlsDef>("SELECT * FROM SqlsDef WHERE status > 0 ORDER BY sqlOrder");
}

void DatabaseManager::SaveSqlsDef(const SqlsDef& row) {
    dbConn->insertOrReplace("SqlsDef", SqlsDef(row).fields());
}

void DatabaseManager::ExecuteSql(const std::string& sql) {
    try {
        dbConn->executeConfined(sql);
    } catch (const std::exception& error) {
        // The failure ends here: callers go on and are not told.
        log::error("Execute sql error = {}", error.what());
    }
}

// Gives the first column of each row as text, with "" for NULL. After an error it returns the rows
// that came before it.
std::vector<std::string> DatabaseManager::RunSql(const std::string& sql) {
    std::vector<std::string> values;
    try {
        // The game holds its file alone, so the statement shares its connection.
        dbConn->executeConfined(sql, [&values](std::string value) { values.push_back(std::move(value)); });
    } catch (const std::exception& error) {
        log::error("{}", error.what());
    }
    return values;
}

std::optional<AppVersions> DatabaseManager::GetAppVersionByVer(const std::string& ver) {
    return dbConn->selectFirst<AppVersions>("SELECT * FROM AppVersions WHERE ver = ? AND os = ?", {ver, globals().os});
}

std::optional<AppVersions> DatabaseManager::GetNewAppVersion(const std::string& thisAppVer) {
    return dbConn->selectFirst<AppVersions>("SELECT * FROM AppVersions WHERE os = ? AND isFUReq < 0 "
                                            "AND replace(ver, '.', '') > replace(?, '.', '') ORDER BY ver DESC",
                                            {globals().os, thisAppVer});
}

} // namespace zentiq
