/*
 * Prepares the player's database when the manager is constructed and brings it up to the current
 * version on request. The constructor joins the save file, writes this app version's copy of the
 * packaged database if it is missing, and creates the tables. UpgradeDB then opens that copy,
 * alters the player's tables, copies milestones and configuration across, and raises the version
 * number last. The copying methods read through newDBConn, which is set only while UpgradeDB runs,
 * so they cannot be called on their own.
 */
#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/storage/connection.h"
#include "app/storage/database_manager.h"
#include "engine/base/assets.h"
#include "platform/files.h"

namespace zentiq {

namespace {

// Both limits are inclusive and the steps add up: a database at 105 takes both column steps, one
// at 106 or 107 only the second, and one at 108 neither.
constexpr int lastVersionWithoutAvatars = 105;
constexpr int lastVersionWithoutPowerUpCounters = 107;

struct DatabaseVersion {
    int user_version = 0;

    RECORD_FIELDS(user_version)
};

/// Opening and upgrading are logged on a player's device too: they are what support asks about after an update.
class ForcedLog {
public:
    ForcedLog() { log::setEnabled(true); }
    ForcedLog(const ForcedLog&) = delete;
    ~ForcedLog() { log::setEnabled(wasEnabled); }

private:
    // Initialized before the constructor's body runs, so it holds the setting from before logging
    // was forced on, and the destructor can put it back even when an exception ends the scope.
    bool wasEnabled = log::enabled();
};

platform::Files& files() {
    return platform::Files::instance();
}

// Leaves an existing file alone, whatever its content. A failed write is only logged, and the
// caller carries on.
void seedIfMissing(const std::string& name) {
    if (files().exists(name))
        return;
    log::info("Database not in Persistent path");
    // The log of a database that is gone would be replayed into the new one.
    files().remove(name + "-wal");
    if (files().write(name, assets::read(Constants::DatabaseName)))
        log::info("Database written");
    else
        log::error("Cannot write {}", files().path(name));
}

// Only damage leads to a replacement. Other errors, such as a lock, go to the caller, so a passing
// fault does not cost the file. Damage found on the second opening is thrown too.
std::unique_ptr<Connection> openOrReplace(const std::string& name) {
    try {
        return std::make_unique<Connection>(files().path(name));
    } catch (const DamagedDatabase& damage) {
        log::error("{} is damaged: {}", name, damage.what());
    }
    // The damaged file has to leave this name first, because seedIfMissing does nothing while a
    // file bears it.
    files().keepAside(name);
    seedIfMissing(name);
    return std::make_unique<Connection>(files().path(name));
}

} // namespace

DatabaseManager::DatabaseManager() : dbConn(std::make_unique<Connection>(platform::SaveFile::instance())) {
    const ForcedLog forcedLog;
    log::info("New File Path: {}", files().path(versionCopyName()));
    seedIfMissing(versionCopyName());
    CreateTables();
}

DatabaseManager::~DatabaseManager() = default;

// Each app version has its own name, for example "2.5.sqlite" for 2.5, so an updated game seeds a
// new copy instead of reading the previous version's.
std::string DatabaseManager::versionCopyName() {
    return globals().AppVersion + ".sqlite";
}

// One try covers all the tables: the first runtime error is logged and the tables after it are
// skipped.
void DatabaseManager::CreateTables() {
    try {
        dbConn->createTable("FeaturesConfig", FeaturesConfig().fields());
        dbConn->createTable("UserProfile", UserProfile().fields());
        dbConn->createTable("SqlsDef", SqlsDef().fields());
        dbConn->createTable("AppVersions", AppVersions().fields());
        dbConn->createTable("UserLevelDef", UserLevelDef().fields());
        dbConn->createTable("DailyRewardDef", DailyRewardDef().fields());
    } catch (const std::runtime_error& error) {
        log::error("ERROR : BaseDbManager, createTables() ={}", error.what());
    }
}

void DatabaseManager::UpgradeDB() {
    const ForcedLog forcedLog;
    const int existing = GetDatabaseVersion();
    log::info("ExistingDatabaseVersion:{}, NewDatabaseVersion:{}", existing, Constants::DatabaseVersion);
    // A database newer than this build is left as it is too.
    if (existing >= Constants::DatabaseVersion)
        return;

    newDBConn = openOrReplace(versionCopyName());
    try {
        AlterTables(existing);
        CopyContent();
        CopyConfigs();
        // Raised last, so that an exception from AlterTables leaves the old number and the next
        // call starts again. The two copy methods log their own errors, which do not hold the
        // number back.
        UpdateDatabaseVersion(Constants::DatabaseVersion);
    } catch (...) {
        newDBConn.reset();
        throw;
    }
    newDBConn.reset();
}

int DatabaseManager::GetDatabaseVersion() {
    return dbConn->select<DatabaseVersion>("PRAGMA user_version").at(0).user_version;
}

void DatabaseManager::UpdateDatabaseVersion(int version) {
    dbConn->execute(fmt::format("PRAGMA user_version={}", version));
}

void DatabaseManager::AlterTables(int existingVersion) {
    log::info("Alter Tables called, upgrade db for new version");
    if (existingVersion <= lastVersionWithoutAvatars) {
        for (const char* column : {"afId", "avatar"})
            AddTableColumn("UserProfile", column, "VARCHAR");
        // A column added without a default holds NULL in existing rows, so they are given values
        // here.
        dbConn->execute("UPDATE UserProfile SET afId = '', avatar = '0'");
    }
    if (existingVersion <= lastVersionWithoutPowerUpCounters) {
        for (const char* column : {"du", "bomb", "x2", "shuf"})
            AddTableColumn("UserProfile", column, "INT");
        dbConn->execute("UPDATE UserProfile SET du = 0, bomb = 0, x2 = 0, shuf = 0");
        prefs().remove(PrefKeys::dailyQuestDt);
        prefs().remove(PrefKeys::dailyQuestDataKey);
    }
}

// An error is logged and passed over: the column may already exist, from createTable or an upgrade
// that was cut short.
void DatabaseManager::AddTableColumn(std::string_view table, std::string_view column, std::string_view type) {
    try {
        dbConn->execute(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", table, column, type));
    } catch (const std::exception& error) {
        log::info("{}", error.what());
    }
}

void DatabaseManager::CopyContent() {
    log::error("update MilestoneDef in DB: ");
    try {
        for (const auto& packaged : newDBConn->select<MilestoneDef>("SELECT * FROM MilestoneDef ORDER BY blockExp")) {
            // The player's own row is kept, with only its reward and message renewed, and a
            // milestone the player lacks is taken whole. The lookup ignores status, so an inactive
            // row is found as well and not overwritten.
            auto row = GetSecondLastMileStoneDefById(packaged.blockExp).value_or(packaged);
            row.reward = packaged.reward;
            row.offerMsg = packaged.offerMsg;
            SaveMileStone(row);
        }
    } catch (const std::exception& error) {
        log::error("Copy Content Issue: {}", error.what());
    }
}

void DatabaseManager::CopyConfigs() {
    log::info("Copy Configs called ");
    try {
        auto rows = GetFeaturesConfigsFromNewDb();
        if (rows.empty())
            return;
        // Dropping and refilling belong together: if an insert throws, the transaction brings the
        // old table back. An empty packaged table has already returned above, so it cannot wipe
        // the current rows.
        dbConn->transaction([&] {
            dbConn->execute("DROP TABLE IF EXISTS FeaturesConfig");
            dbConn->createTable("FeaturesConfig", FeaturesConfig().fields());
            for (auto& row : rows)
                dbConn->insertOrReplace("FeaturesConfig", row.fields());
        });
    } catch (const std::exception& error) {
        log::error("{}", error.what());
    }
}

std::vector<FeaturesConfig> DatabaseManager::GetFeaturesConfigsFromNewDb() {
    return newDBConn->select<FeaturesConfig>("SELECT * FROM FeaturesConfig ORDER BY type");
}

} // namespace zentiq
