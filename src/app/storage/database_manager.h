#pragma once

#include "app/records/configuration.h"
#include "app/records/rewards.h"
#include "app/records/user_profile.h"

#include <memory>

namespace zentiq {

class Connection;

/// The local database: the profile, the remote configuration and the content tables. A lookup returns a copy of its
/// row. Errors reach the caller as exceptions unless an operation says otherwise.
class DatabaseManager : public Instance<DatabaseManager> {
public:
    /// Works on the save file, which starts from the packaged database when it is missing or damaged.
    DatabaseManager();
    ~DatabaseManager();

    /// Brings a database of an older version up to date.
    void UpgradeDB();
    int GetDatabaseVersion();
    void UpdateDatabaseVersion(int version);

    std::optional<UserProfile> GetUserProfile();
    /// Stores the profile, with the ads counted since the last save, and makes it the current one.
    void SaveUserProfile(UserProfile userProfile);
    /// Makes the stored profile the current one again. The backend's copy is deliberately not stored.
    void UpdateUserProfile(const UserProfile& backendCopy);
    /// Makes the stored profile the current one, keeping the same player's unsaved score and highest block. False when
    /// none is stored.
    bool reloadUserProfile();
    /// Replaces the local profile with the backend's. When that fails the local one stays.
    void SyncUserDetailAsPerCloudProfile(const UserProfile& userProfile);

    /// The row of that type, whatever its status, if this version of the game may see it.
    std::optional<FeaturesConfig> GetFeaturesConfig(int type);
    void SaveFeaturesConfig(const FeaturesConfig& row);
    /// The row updated last, leaving out those dated more than a day ahead.
    std::optional<FeaturesConfig> GetFeaturesConfigMaxTs();

    std::vector<SqlsDef> GetSqlsDef();
    void SaveSqlsDef(const SqlsDef& row);
    /// Runs a stored statement, which can reach no file but this database. Errors are logged.
    void ExecuteSql(const std::string& sql);
    /// Runs a statement and returns the first column. Errors are logged.
    std::vector<std::string> RunSql(const std::string& sql);

    std::optional<AppVersions> GetAppVersionByVer(const std::string& ver);
    /// The latest version above `thisAppVer` that can be offered as an update.
    std::optional<AppVersions> GetNewAppVersion(const std::string& thisAppVer);

    /// Active milestones only.
    std::optional<MilestoneDef> GetMileStoneDefById(int exp);
    std::optional<MilestoneDef> GetNextMileStoneDef(int exp);
    /// Active or not.
    std::optional<MilestoneDef> GetSecondLastMileStoneDefById(int exp);
    void SaveMileStone(const MilestoneDef& row);
    /// Marks the milestone one above `exp` as offered and taken.
    void UnlockNextMileStone(int exp);
    void ResetMilestones();

    void SaveDailyRewardDef(const std::vector<DailyRewardDef>& rows);
    void UpdateDailyRewardDef(const DailyRewardDef& row);
    std::optional<DailyRewardDef> GetDailyRewardById(int id);
    std::vector<DailyRewardDef> GetDailyRewardForMonth(int year, int monthNo);
    std::optional<DailyRewardDef> GetAvailedDailyRewardToday();
    /// Marks every day up to the profile's last daily reward as taken.
    void UpdateDailyRewardsWithAsUserProfile();

    /// Makes every scheduled backend call due again.
    void CleanLocalDataBaseOnFBLogin();
    /// Forgets the player, keeping the settings and what belongs to the device.
    void CleanLocalDataBaseOnFBLogout();
    /// Removes the player's data. There is no profile table until the next launch.
    void cleanUpDB();

private:
    static std::string versionCopyName();

    void CreateTables();
    void AlterTables(int existingVersion);
    void AddTableColumn(std::string_view table, std::string_view column, std::string_view type);
    void CopyContent();
    void CopyConfigs();
    std::vector<FeaturesConfig> GetFeaturesConfigsFromNewDb();
    void reloadFeaturesConfigs();

    std::unique_ptr<Connection> dbConn;
    /// This version's copy of the packaged database, open only during an upgrade.
    std::unique_ptr<Connection> newDBConn;
};

inline DatabaseManager& database() {
    return DatabaseManager::instance();
}

} // namespace zentiq
