#pragma once

#include "platform/standin/backend/standings.h"

#include <functional>
#include <memory>

namespace SQLite {
class Database;
}

namespace zentiq::platform {

/// The built-in backend's own database. Errors are exceptions.
class BackendStore {
public:
    explicit BackendStore(const std::string& path);
    ~BackendStore();

    /// Keeps all of the changes that `work` makes, or none.
    Json transact(const std::function<Json()>& work);

    std::vector<Standing> standings() const;
    std::optional<Standing> standing(const std::string& userId) const;
    /// A new player gets the next number.
    void save(const Standing& standing);

    /// Each player has at most one document of a kind: their profile, their gift, their latest session...
    std::optional<std::string> document(const std::string& userId, std::string_view kind) const;
    void saveDocument(const std::string& userId, std::string_view kind, std::string_view content);

    /// The player whom an outside account signs in as.
    std::optional<std::string> linkedPlayer(const std::string& account) const;
    /// The first link stays: a guest's save in the middle of signing in must not take the account from its game.
    void link(const std::string& account, const std::string& userId);

    /// Forgets everything about the player.
    void remove(const std::string& userId);

private:
    std::unique_ptr<SQLite::Database> db;
};

} // namespace zentiq::platform
