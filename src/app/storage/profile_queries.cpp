#include "app/globals.h"
#include "app/records/profile_secrets.h"
#include "app/storage/connection.h"
#include "app/storage/database_manager.h"
#include "platform/key_storage.h"
#include "platform/parse.h"

#include <algorithm>

namespace zentiq {

namespace {

/// Tells a sealed secret from one stored before secrets were sealed, which is read as it is.
constexpr std::string_view sealedMark = "sealed:";

OptionalText sealed(const std::string& secret) {
    return std::string(sealedMark) + platform::KeyStorage::instance().seal(secret);
}

OptionalText unsealed(const std::string& stored) {
    if (!stored.starts_with(sealedMark))
        return stored;
    return platform::KeyStorage::instance().open(stored.substr(sealedMark.size()));
}

void writeProfile(Connection& db, UserProfile row) {
    changeSecrets(row, sealed);
    db.insertOrReplace("UserProfile", row.fields());
}

UserProfile readyToStore(UserProfile row) {
    // Every spend is checked first, so a debt can only have come from a fault or from outside.
    row.stars = std::max(row.stars, 0);
    row.bnr = platform::addClamped(row.bnr, globals().bnr);
    row.ints = platform::addClamped(row.ints, globals().ints);
    row.rv = platform::addClamped(row.rv, globals().rv);
    if (row.lastDRAvailedDT.empty())
        row.resetDailyRewards();
    return row;
}

/// Only after the write has succeeded, so that a failed save loses no count. When the action that the save is part of
/// is undone, the counts are still to be stored.
void adoptSaved(std::optional<UserProfile> stored) {
    const int bnr = std::exchange(globals().bnr, 0);
    const int ints = std::exchange(globals().ints, 0);
    const int rv = std::exchange(globals().rv, 0);
    globals().userProfile = std::move(stored);
    platform::SaveFile::instance().onUndo([bnr, ints, rv] {
        globals().bnr = platform::addClamped(globals().bnr, bnr);
        globals().ints = platform::addClamped(globals().ints, ints);
        globals().rv = platform::addClamped(globals().rv, rv);
        if (auto& current = globals().userProfile) {
            current->bnr -= bnr;
            current->ints -= ints;
            current->rv -= rv;
        }
    });
}

} // namespace

std::optional<UserProfile> DatabaseManager::GetUserProfile() {
    auto row = dbConn->selectFirst<UserProfile>("SELECT * FROM UserProfile");
    if (row)
        changeSecrets(*row, unsealed);
    return row;
}

void DatabaseManager::SaveUserProfile(UserProfile userProfile) {
    writeProfile(*dbConn, readyToStore(std::move(userProfile)));
    adoptSaved(GetUserProfile());
}

void DatabaseManager::UpdateUserProfile(const UserProfile&) {
    if (const auto stored = GetUserProfile()) {
        writeProfile(*dbConn, *stored);
        reloadUserProfile();
    }
}

bool DatabaseManager::reloadUserProfile() {
    auto stored = GetUserProfile();
    if (!stored)
        return false;
    // A game in progress is ahead of its last save.
    if (const auto& current = globals().userProfile; current && current->userId == stored->userId) {
        stored->score = current->score;
        stored->maxScore = current->maxScore;
        stored->exp = current->exp;
        stored->maxExp = current->maxExp;
    }
    globals().userProfile = std::move(stored);
    return true;
}

void DatabaseManager::SyncUserDetailAsPerCloudProfile(const UserProfile& userProfile) {
    dbConn->transaction([&] {
        dbConn->execute("DELETE FROM UserProfile");
        writeProfile(*dbConn, readyToStore(userProfile));
    });
    adoptSaved(GetUserProfile());
    log::warning("Sync User details: tables deleted: Setting levels to default");
}

} // namespace zentiq
