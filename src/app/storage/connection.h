#pragma once

#include "app/records/fields.h"
#include "platform/save_file.h"

#include <functional>
#include <memory>

namespace SQLite {
class Database;
}

namespace zentiq {

using platform::DamagedDatabase;

/// One open database file, read and written as records. A record's first field is its table's key.
class Connection {
public:
    /// Bound to the statement's "?" in order.
    using Parameters = std::initializer_list<std::variant<int, std::string>>;

    /// A file of its own. Throws `DamagedDatabase` for what is wrong with the content, and other errors for what may
    /// pass, like a lock.
    explicit Connection(const std::string& path);
    /// The save file, whose transactions this joins.
    explicit Connection(platform::SaveFile& file);
    ~Connection();

    /// Writes throw `StorageError`, which tells a full disk and a file that may not be written from the rest.
    void execute(const std::string& sql, Parameters parameters = {});
    /// Everything in `work` is stored, or nothing if it throws. Inside a transaction of the save file, it is part of
    /// that one.
    void transaction(const std::function<void()>& work);
    /// Runs statements that the game did not write, handing over the first column of each row. They cannot reach
    /// another file or leave a transaction open.
    void executeConfined(const std::string& sql, const std::function<void(std::string)>& onRow = {});

    /// Makes the table if it is missing, and adds the columns that it lacks.
    void createTable(std::string_view table, const Fields& fields);
    void insertOrReplace(std::string_view table, const Fields& fields);
    void update(std::string_view table, const Fields& fields);

    template <Record R>
    std::vector<R> select(const std::string& sql, Parameters parameters = {}) {
        std::vector<R> rows;
        readRows(sql, parameters, [&rows] { return rows.emplace_back().fields(); });
        return rows;
    }

    template <Record R>
    std::optional<R> selectFirst(const std::string& sql, Parameters parameters = {}) {
        auto rows = select<R>(sql + " LIMIT 1", parameters);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

private:
    void readRows(const std::string& sql, Parameters parameters, const std::function<Fields()>& newRow);
    template <class Work>
    void writing(Work work);

    std::unique_ptr<SQLite::Database> owned;
    SQLite::Database* db = nullptr;
    platform::SaveFile* saveFile = nullptr;
};

} // namespace zentiq
