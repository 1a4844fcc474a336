/*
 * Keeps the backend's data in one SQLite file with three tables: a row of scores per player, a
 * blob per player and kind, and links from outside accounts to players. Opening the store creates
 * whatever tables are missing, and the methods then run short prepared statements with their
 * values bound as parameters. A caller that needs several of them to stand or fall together wraps
 * them in `transact`.
 */
#include "platform/standin/backend/backend_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

namespace zentiq::platform {

namespace {

// Runs at every opening, so each statement must be harmless to existing data. `secure_delete`
// makes SQLite overwrite deleted content with zeros, which matters for `remove`. The order of
// Standing's columns is the order in which `save` passes its values.
constexpr auto schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA secure_delete = ON;
    CREATE TABLE IF NOT EXISTS Standing (
        number INTEGER PRIMARY KEY, userId TEXT UNIQUE NOT NULL, firstName TEXT, facebookId TEXT, country TEXT,
        avatar TEXT, hidden INTEGER, best TEXT, week INTEGER, weekScore TEXT, month INTEGER, monthScore TEXT);
    CREATE TABLE IF NOT EXISTS Document (userId TEXT, kind TEXT, content BLOB, PRIMARY KEY (userId, kind));
    CREATE TABLE IF NOT EXISTS Link (account TEXT PRIMARY KEY, userId TEXT NOT NULL);
)";

// Binds the values to the placeholders from the first on, in the order given.
template <class... Values>
SQLite::Statement prepare(const SQLite::Database& db, const char* sql, const Values&... values) {
    SQLite::Statement statement(db, sql);
    SQLite::bind(statement, values...);
    return statement;
}

// Gives nothing when there is no row. The text is copied out with its byte count, so zero bytes
// inside a blob survive.
std::optional<std::string> firstText(SQLite::Statement query) {
    return query.executeStep() ? std::optional(query.getColumn(0).getString()) : std::nullopt;
}

Standing readStanding(const SQLite::Statement& row) {
    // Columns are found by name, so a column renamed in the schema has to be renamed here as well.
    const auto text = [&](const char* column) { return row.getColumn(column).getString(); };
    return {.number = row.getColumn("number").getInt64(),
            .userId = text("userId"),
            .firstName = text("firstName"),
            .facebookId = text("facebookId"),
            .country = text("country"),
            .avatar = text("avatar"),
            .hidden = row.getColumn("hidden").getInt() != 0,
            .best = text("best"),
            .week = {row.getColumn("week").getInt(), text("weekScore")},
            .month = {row.getColumn("month").getInt(), text("monthScore")}};
}

} // namespace

BackendStore::BackendStore(const std::string& path)
    : db(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
    db->exec(schema);
}

BackendStore::~BackendStore() = default;

Json BackendStore::transact(const std::function<Json()>& work) {
    // If `work` throws, the commit is never reached and the destructor rolls back. SQLite refuses
    // a BEGIN inside a transaction, so `work` must not call `transact` itself.
    SQLite::Transaction transaction(*db);
    auto result = work();
    transaction.commit();
    return result;
}

std::vector<Standing> BackendStore::standings() const {
    std::vector<Standing> players;
    for (SQLite::Statement query(*db, "SELECT * FROM Standing"); query.executeStep();)
        players.push_back(readStanding(query));
    return players;
}

std::optional<Standing> BackendStore::standing(const std::string& userId) const {
    auto query = prepare(*db, "SELECT * FROM Standing WHERE userId = ?", userId);
    return query.executeStep() ? std::optional(readStanding(query)) : std::nullopt;
}

void BackendStore::save(const Standing& standing) {
    // `nullif` turns number 0 into null, for which SQLite picks one more than the highest number
    // in the table. REPLACE also deletes a row with the same userId, so a known player saved with
    // number 0 would lose their old number; load the standing first, then change and save it.
    prepare(*db, "REPLACE INTO Standing VALUES (nullif(?, 0), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", standing.number,
            standing.userId, standing.firstName, standing.facebookId, standing.country, standing.avatar,
            static_cast<int>(standing.hidden), standing.best, standing.week.period, standing.week.score,
            standing.month.period, standing.month.score)
        .exec();
}

std::optional<std::string> BackendStore::document(const std::string& userId, std::string_view kind) const {
    return firstText(
        prepare(*db, "SELECT content FROM Document WHERE userId = ? AND kind = ?", userId, std::string(kind)));
}

void BackendStore::saveDocument(const std::string& userId, std::string_view kind, std::string_view content) {
    auto statement = prepare(*db, "REPLACE INTO Document VALUES (?, ?, ?)", userId, std::string(kind));
    // Bound as a blob with its size, so pictures go in whole even with zero bytes in them.
    statement.bind(3, content.data(), static_cast<int>(content.size()));
    statement.exec();
}

std::optional<std::string> BackendStore::linkedPlayer(const std::string& account) const {
    return firstText(prepare(*db, "SELECT userId FROM Link WHERE account = ?", account));
}

void BackendStore::link(const std::string& account, const std::string& userId) {
    prepare(*db, "INSERT OR IGNORE INTO Link VALUES (?, ?)", account, userId).exec();
}

void BackendStore::remove(const std::string& userId) {
    // These are separate statements, so only a surrounding `transact` makes the removal complete
    // or void.
    for (const auto* sql : {"DELETE FROM Standing WHERE userId = ?", "DELETE FROM Document WHERE userId = ?",
                            "DELETE FROM Link WHERE userId = ?"})
        prepare(*db, sql, userId).exec();
}

} // namespace zentiq::platform
