/*
 * Carries rows and statements between the game's records and SQLite. A record describes itself as
 * Fields, a list of column names with typed pointers to its members; the variant's alternative
 * decides the column type, how a value is bound and how it is read back. A connection either
 * borrows the database of a SaveFile, which then runs the transactions, or owns a file of its own.
 * Writes go through `writing`, except in executeConfined, which runs free-form SQL under an
 * authorizer.
 */
#include "app/storage/connection.h"

#include "platform/parse.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>

namespace zentiq {

namespace {

constexpr int busyTimeoutMs = 2000;

/// In the order of `FieldRef`'s alternatives.
constexpr const char* columnTypes[] = {"integer", "bigint", "float", "integer", "varchar", "varchar", "datetime"};
// Compares the counts only; the order has to be kept by hand.
static_assert(std::size(columnTypes) == std::variant_size_v<FieldRef>);

std::string quotedName(const Field& field) {
    return fmt::format("\"{}\"", field.name);
}

std::string columnDefinition(const Field& field) {
    return quotedName(field) + " " + columnTypes[field.value.index()];
}

std::string joined(const Fields& fields, std::string (*describe)(const Field&)) {
    std::vector<std::string> pieces;
    std::ranges::transform(fields, std::back_inserter(pieces), describe);
    return platform::join(pieces, ", ");
}

void bindValue(SQLite::Statement& statement, int index, const auto& value) {
    statement.bind(index, value);
}

// An empty value is left unbound, which SQLite takes as NULL.
void bindValue(SQLite::Statement& statement, int index, const OptionalText& value) {
    if (value)
        statement.bind(index, *value);
}

void bindValue(SQLite::Statement& statement, int index, const DateTime& value) {
    // The text is a temporary, which is fine because bind copies it.
    statement.bind(index, value.format());
}

SQLite::Statement prepare(SQLite::Database& db, const std::string& sql, Connection::Parameters parameters) {
    SQLite::Statement statement(db, sql);
    // Parameters are numbered from 1 in SQLite, hence the increment before use.
    for (int index = 0; const auto& parameter : parameters)
        std::visit([&](const auto& value) { bindValue(statement, ++index, value); }, parameter);
    return statement;
}

void writeRow(SQLite::Database& db, const std::string& sql, const Fields& fields) {
    SQLite::Statement statement(db, sql);
    for (int index = 0; const auto& field : fields)
        std::visit([&](const auto* value) { bindValue(statement, ++index, *value); }, field.value);
    statement.exec();
}

// clang-format off
void read(const SQLite::Column& column, int& field) { field = platform::clampToInt(column.getInt64()); }
void read(const SQLite::Column& column, int64_t& field) { field = column.getInt64(); }
void read(const SQLite::Column& column, double& field) { field = column.getDouble(); }
void read(const SQLite::Column& column, bool& field) { field = column.getInt64() != 0; }
void read(const SQLite::Column& column, std::string& field) { field = column.getString(); }
void read(const SQLite::Column& column, OptionalText& field) { field = column.getString(); }
// Text that is not a date leaves the field as it was.
void read(const SQLite::Column& column, DateTime& field) { field = DateTime::parse(column.getText()).value_or(field); }
// clang-format on

/// `insideAction` points to whether a transaction of the game's is under way, which the statements may not end.
int refuseOtherFiles(void* insideAction, int action, const char* subject, const char*, const char*, const char*) {
    // A plain VACUUM attaches a nameless scratch database; VACUUM INTO attaches its target.
    const bool attachesFile = action == SQLITE_ATTACH && (!subject || *subject != '\0');
    const bool movesScratchFiles = action == SQLITE_PRAGMA && platform::toLower(subject).ends_with("_directory");
    // Covers BEGIN, COMMIT and ROLLBACK, and only while the game's own transaction is open.
    // Otherwise the SQL may use its own.
    const bool endsAction = action == SQLITE_TRANSACTION && *static_cast<const bool*>(insideAction);
    // A denied action makes its statement fail to compile, so it does not run at all.
    return attachesFile || movesScratchFiles || endsAction ? SQLITE_DENY : SQLITE_OK;
}

} // namespace

// Wraps a write: refuses it if the save file has already failed, and turns SQLite's exceptions
// into the platform's storage errors. Other exceptions from the work pass through unchanged.
template <class Work>
void Connection::writing(Work work) {
    // A write that failed has doomed the save file's transaction: nothing more goes into it.
    if (saveFile)
        saveFile->throwIfFailed();
    try {
        work();
    } catch (const SQLite::Exception& error) {
        throw platform::storageErrorOf(error);
    }
}

Connection::Connection(platform::SaveFile& file) : db(&file.database()), saveFile(&file) {}

// Opens an existing file only: without the create flag, a missing one throws. `db` takes its
// pointer from `owned`, so `owned` has to be declared first in the class.
Connection::Connection(const std::string& path)
    : owned(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE, busyTimeoutMs)), db(owned.get()) {
    platform::checkContent(*db);
    // A commit is then one append to the log: whole or absent after a crash, and no frame waits for the disk.
    db->exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
}

Connection::~Connection() = default;

void Connection::execute(const std::string& sql, Parameters parameters) {
    // Preparing happens inside the wrapper too, so an error in the SQL is translated like a failed
    // write.
    writing([&] { prepare(*db, sql, parameters).exec(); });
}

void Connection::transaction(const std::function<void()>& work) {
    if (saveFile)
        return saveFile->together(work);
    writing([&] {
        // Rolls back in its destructor unless committed, so an exception from the work undoes it
        // all. SQLite refuses a BEGIN inside a transaction, so these calls must not be nested on
        // an owned connection.
        SQLite::Transaction transaction(*db);
        work();
        transaction.commit();
    });
}

// The text may hold several statements. The first that fails ends the run, and what earlier ones
// did stands unless they were in a transaction that is rolled back.
void Connection::executeConfined(const std::string& sql, const std::function<void(std::string)>& onRow) {
    auto listener = onRow;
    // Captures nothing, so that it converts to the plain function pointer SQLite takes; the
    // listener travels through `context`. Only the first column is passed on.
    const auto forward = [](void* context, int, char** values, char**) {
        (*static_cast<decltype(listener)*>(context))(values[0] ? values[0] : "");
        // A value other than zero would stop the run.
        return SQLITE_OK;
    };

    sqlite3* handle = db->getHandle();
    bool insideAction = saveFile && saveFile->inTransaction();
    if (insideAction)
        saveFile->throwIfFailed();
    sqlite3_set_authorizer(handle, refuseOtherFiles, &insideAction);
    const bool failed =
        sqlite3_exec(handle, sql.c_str(), listener ? +forward : nullptr, &listener, nullptr) != SQLITE_OK;
    // Copied right away, because the statements below would replace the connection's last error.
    const std::string message = db->getErrorMsg();
    // Taken off before the function returns, since the authorizer holds a pointer to the local
    // `insideAction`.
    sqlite3_set_authorizer(handle, nullptr, nullptr);

    // Left open, a transaction would hold back every later save.
    if (!insideAction && !sqlite3_get_autocommit(handle))
        db->exec(failed ? "ROLLBACK" : "COMMIT");
    if (failed)
        throw std::runtime_error(message);
}

// Creates the table with the first field as its primary key, or adds the columns it lacks. Columns
// that are no longer among the fields stay, and types are not changed.
void Connection::createTable(std::string_view table, const Fields& fields) {
    std::vector<std::string> existing;
    // A table that does not exist gives no rows here. The statement ends with the loop, before the
    // table is altered.
    for (SQLite::Statement info(*db, fmt::format("PRAGMA table_info({})", table)); info.executeStep();)
        existing.push_back(platform::toLower(info.getColumn("name").getText()));

    if (existing.empty()) {
        execute(fmt::format("CREATE TABLE {} ({}, PRIMARY KEY ({}))", table, joined(fields, columnDefinition),
                            quotedName(fields.front())));
        return;
    }
    for (const auto& field : fields) {
        if (std::ranges::count(existing, platform::toLower(field.name)) == 0)
            execute(fmt::format("ALTER TABLE {} ADD COLUMN {}", table, columnDefinition(field)));
    }
}

// A row with the same key is replaced whole, so a column that is not among the fields falls back
// to its default. For id and name the text ends in ("id", "name") VALUES (?, ?).
void Connection::insertOrReplace(std::string_view table, const Fields& fields) {
    const auto placeholder = [](const Field&) -> std::string { return "?"; };
    const std::string sql = fmt::format("INSERT OR REPLACE INTO {} ({}) VALUES ({})", table, joined(fields, quotedName),
                                        joined(fields, placeholder));
    writing([&] { writeRow(*db, sql, fields); });
}

void Connection::update(std::string_view table, const Fields& fields) {
    const auto assignment = [](const Field& field) { return quotedName(field) + " = ?"; };
    // ?1 uses the first value again: in SET "id" = ?, "name" = ? WHERE "id" = ?1 only two values
    // are bound, and the key is set to itself.
    const std::string sql =
        fmt::format("UPDATE {} SET {} WHERE {} = ?1", table, joined(fields, assignment), quotedName(fields.front()));
    writing([&] { writeRow(*db, sql, fields); });
}

void Connection::readRows(const std::string& sql, Parameters parameters, const std::function<Fields()>& newRow) {
    auto statement = prepare(*db, sql, parameters);
    while (statement.executeStep()) {
        // Asks for a fresh row each time; the fields point into it, so reading a column fills the
        // caller's record directly.
        const Fields fields = newRow();
        for (int index = 0; index < statement.getColumnCount(); ++index) {
            const auto field =
                std::ranges::find(fields, std::string_view(statement.getColumnName(index)), &Field::name);
            const auto column = statement.getColumn(index);
            // Columns without a field are ignored. A field whose column is NULL or not selected
            // keeps the value the new row started with.
            if (field != fields.end() && !column.isNull())
                std::visit([&](auto* value) { read(column, *value); }, field->value);
        }
    }
}

} // namespace zentiq
