// The services' one SQLite database. Every value reaches a statement as a bound parameter; statement texts
// are fixed in the code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/base/bytes.h"

struct sqlite3;

namespace services {

using framework::Bytes;

/// A column value: NULL, an integer, a real, a text or a blob.
using Value = std::variant<std::nullptr_t, int64_t, double, std::string, Bytes>;
using Row = std::vector<Value>;

class Database {
public:
    /// Opens or creates the file; ":memory:" gives a database that lives as long as this object. Throws
    /// std::runtime_error naming the file when it cannot be opened.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement with its parameters bound in order (?1, ?2...). Throws std::runtime_error on a
    /// failure, with SQLite's message.
    void Execute(const std::string& statement, const std::vector<Value>& parameters = {});
    /// The rows of one query.
    std::vector<Row> Query(const std::string& statement, const std::vector<Value>& parameters = {});
    /// The first column of the first row, if there is a row.
    std::optional<Value> QueryValue(const std::string& statement, const std::vector<Value>& parameters = {});
    /// The id of the last row inserted by this connection.
    int64_t LastInsertId();

    /// Runs `work` in one transaction, which is rolled back when it throws. Other threads wait meanwhile.
    template <typename Work>
    auto Transaction(Work&& work) {
        const std::lock_guard lock(mutex_);
        Run("BEGIN IMMEDIATE", {});
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                Run("COMMIT", {});
            } else {
                auto result = work();
                Run("COMMIT", {});
                return result;
            }
        } catch (...) {
            Run("ROLLBACK", {});
            throw;
        }
    }

private:
    std::vector<Row> Run(const std::string& statement, const std::vector<Value>& parameters);

    sqlite3* db_ = nullptr;
    std::recursive_mutex mutex_;
};

/// Reads a value as a text, an integer or bytes, for columns whose type the caller knows; throws on a
/// mismatch.
std::string AsText(const Value& value);
int64_t AsInteger(const Value& value);
Bytes AsBytes(const Value& value);

}  // namespace services
