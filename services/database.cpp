/*
 * Wraps one SQLite connection behind a mutex, so that threads can share it. Execute and Query take
 * the lock and pass to Run, which prepares a statement, binds the parameters, steps through the
 * rows and copies each column into a Value. SQLite errors become std::runtime_error, while a wrong
 * parameter count or an unsuitable column type becomes std::invalid_argument. The As functions
 * turn a Value into the type a caller wants, reading NULL as empty or zero.
 */
#include "services/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace services {

namespace {

// SQLite keeps the message on the connection until a later call replaces it, so this must run
// right after the failure.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

// The index counts from 1, as SQLite numbers its parameters.
void Bind(sqlite3* db, sqlite3_stmt* statement, int index, const Value& value) {
    int result = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(value)) {
        result = sqlite3_bind_null(statement, index);
    } else if (const auto* integer = std::get_if<int64_t>(&value)) {
        result = sqlite3_bind_int64(statement, index, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        result = sqlite3_bind_double(statement, index, *real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the value need not outlive the call.
        result = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                                   SQLITE_TRANSIENT);
    } else {
        const Bytes& blob = std::get<Bytes>(value);
        // An empty vector may have no storage, and a blob without a pointer would be bound as NULL.
        result = blob.empty() ? sqlite3_bind_zeroblob(statement, index, 0)
                              : sqlite3_bind_blob(statement, index, blob.data(),
                                                  static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    }
    if (result != SQLITE_OK) Fail(db, "binding parameter " + std::to_string(index));
}

// Copies the data out, because SQLite's pointers stop being valid at the next step or when the
// statement is finalised.
Value Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, index));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
            // Taking the length from SQLite keeps text with a zero byte inside whole.
            return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, index)));
        }
        case SQLITE_BLOB: {
            const auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(statement, index));
            // An empty blob comes back as a null pointer with length 0, which makes an empty
            // Bytes.
            return Bytes(blob, blob + sqlite3_column_bytes(statement, index));
        }
        // SQL NULL.
        default: return nullptr;
    }
}

/// Finalises the statement whichever way the call leaves.
struct StatementGuard {
    sqlite3_stmt* statement = nullptr;
    // Finalising a null statement does nothing, so a failed prepare needs no special case.
    ~StatementGuard() { sqlite3_finalize(statement); }
};

}  // namespace

Database::Database(const std::filesystem::path& file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        // A failed open can still leave a handle that must be closed, and the destructor does not
        // run when the constructor throws. The message is copied first because it belongs to the
        // handle.
        sqlite3_close(db_);
        throw std::runtime_error("cannot open the database " + file.string() + ": " + message);
    }
    constexpr int BUSY_WAIT_MS = 5000;
    // A statement that meets another connection's lock retries for up to 5 seconds before it
    // fails.
    sqlite3_busy_timeout(db_, BUSY_WAIT_MS);
    // Run is called without the lock here, as no other thread can know the object yet.
    Run("PRAGMA journal_mode=WAL", {});
    // SQLite holds this setting per connection, so it is made at every open.
    Run("PRAGMA foreign_keys=ON", {});
}

Database::~Database() {
    sqlite3_close(db_);
}

void Database::Execute(const std::string& statement, const std::vector<Value>& parameters) {
    const std::lock_guard lock(mutex_);
    Run(statement, parameters);
}

std::vector<Row> Database::Query(const std::string& statement, const std::vector<Value>& parameters) {
    const std::lock_guard lock(mutex_);
    return Run(statement, parameters);
}

// Nothing means that no row came back; a row whose first column is NULL gives a Value holding
// nullptr. Query takes the lock.
std::optional<Value> Database::QueryValue(const std::string& statement,
                                          const std::vector<Value>& parameters) {
    const auto rows = Query(statement, parameters);
    if (rows.empty() || rows.front().empty()) return std::nullopt;
    return rows.front().front();
}

// The id belongs to the connection, not to the calling thread: it is that of the latest insert by
// whoever shares this Database.
int64_t Database::LastInsertId() {
    const std::lock_guard lock(mutex_);
    return sqlite3_last_insert_rowid(db_);
}

// The caller holds the mutex once the object is shared. Only the first statement in the text is
// run, as the position of the rest is not asked for.
std::vector<Row> Database::Run(const std::string& statement, const std::vector<Value>& parameters) {
    StatementGuard guard;
    if (sqlite3_prepare_v2(db_, statement.c_str(), static_cast<int>(statement.size()), &guard.statement,
                           nullptr) != SQLITE_OK) {
        Fail(db_, "preparing \"" + statement + "\"");
    }
    // SQLite would treat a parameter left unbound as NULL, so a mismatch is stopped here. The
    // count is the highest number used: ?1 written twice still takes one value.
    if (sqlite3_bind_parameter_count(guard.statement) != static_cast<int>(parameters.size())) {
        throw std::invalid_argument("\"" + statement + "\" takes " +
                                    std::to_string(sqlite3_bind_parameter_count(guard.statement)) +
                                    " parameters, given " + std::to_string(parameters.size()));
    }
    for (size_t i = 0; i < parameters.size(); ++i)
        Bind(db_, guard.statement, static_cast<int>(i) + 1, parameters[i]);

    std::vector<Row> rows;
    for (;;) {
        // A statement without results reaches SQLITE_DONE at the first step and gives no rows.
        const int step = sqlite3_step(guard.statement);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) Fail(db_, "running \"" + statement + "\"");
        Row row;
        const int columns = sqlite3_column_count(guard.statement);
        for (int c = 0; c < columns; ++c) row.push_back(Column(guard.statement, c));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The integer 42 becomes "42" and a blob's bytes are taken as they are; a real is refused.
std::string AsText(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    if (const auto* blob = std::get_if<Bytes>(&value)) return std::string(blob->begin(), blob->end());
    if (std::holds_alternative<std::nullptr_t>(value)) return {};
    throw std::invalid_argument("a real where a text was expected");
}

// Text is not parsed: "42" stored as text throws, while NULL gives 0.
int64_t AsInteger(const Value& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) return *integer;
    if (std::holds_alternative<std::nullptr_t>(value)) return 0;
    throw std::invalid_argument("a column that is not an integer");
}

// Integers and reals throw, since they have no byte form here.
Bytes AsBytes(const Value& value) {
    if (const auto* blob = std::get_if<Bytes>(&value)) return *blob;
    if (const auto* text = std::get_if<std::string>(&value)) return Bytes(text->begin(), text->end());
    if (std::holds_alternative<std::nullptr_t>(value)) return {};
    throw std::invalid_argument("a column that holds no bytes");
}

}  // namespace services
