// SQLite: one connection in WAL mode with full sync, shared by the threads in turn (SQLite
// writes one at a time anyway). A commit is on disk before it returns.
#include "sql.hpp"

#include <sqlite3.h>

#include <condition_variable>
#include <map>
#include <mutex>

namespace server {
namespace {

// Keeps one prepared statement per SQL text for as long as the connection lives. It does no
// locking of its own (it opens with NOMUTEX), so the pool must hand it to one thread at a time.
class SqliteConnection : public SqlConnection {
public:
    explicit SqliteConnection(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            // The message belongs to the handle, so it is copied before the close. A failed open
            // can still leave a handle to release, and closing null does nothing.
            const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw std::runtime_error("cannot open the database " + path + ": " + why);
        }
        // Waits up to 5000 ms for a lock held by another connection before a statement fails as
        // busy.
        sqlite3_busy_timeout(db_, 5000);
        for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA foreign_keys=ON"})
            run(pragma, {});
    }
    ~SqliteConnection() override {
        // Statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized ones.
        for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }

    std::vector<SqlRow> run(const std::string& sql, const std::vector<SqlValue>& params) override {
        sqlite3_stmt* stmt = prepared(sql);
        // A run that threw left its statement where it failed, and bindings outlive a reset, so
        // both are cleared before use. A parameter given no value then reads as NULL.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        for (size_t i = 0; i < params.size(); ++i) bind(stmt, i + 1, params[i]);
        std::vector<SqlRow> rows;
        while (true) {
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) fail(rc);
            rows.push_back(row(stmt));
        }
        sqlite3_reset(stmt);
        return rows;
    }
    // Takes the write lock at the start, so waiting for another writer happens here and not
    // halfway through, when a read turns into a write.
    void begin() override { run("BEGIN IMMEDIATE", {}); }
    void commit() override { run("COMMIT", {}); }
    void rollback() override {
        // Autocommit is off only inside a transaction. ROLLBACK outside one is an error, and
        // SQLite ends some failed transactions by itself, so this may be called in either state.
        if (!sqlite3_get_autocommit(db_)) run("ROLLBACK", {});
    }

private:
    // The key is the whole SQL text, and entries stay until the connection closes. Values belong
    // in parameters, or each new value would add a statement.
    sqlite3_stmt* prepared(const std::string& sql) {
        auto found = statements_.find(sql);
        if (found != statements_.end()) return found->second;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db_));
        statements_[sql] = stmt;
        return stmt;
    }
    // Parameters are written $1, $2 ... as in PostgreSQL; SQLite names them "$1".
    void bind(sqlite3_stmt* stmt, size_t number, const SqlValue& v) {
        const int index = sqlite3_bind_parameter_index(stmt, ("$" + std::to_string(number)).c_str());
        // The SQL does not mention this number, so its value is passed over.
        if (index == 0) return;
        switch (v.type) {
            case SqlValue::Type::Null: sqlite3_bind_null(stmt, index); break;
            case SqlValue::Type::Int: sqlite3_bind_int64(stmt, index, v.number); break;
            case SqlValue::Type::Text:
                // SQLITE_TRANSIENT makes SQLite copy the bytes, so the statement never points into
                // the caller's parameters.
                sqlite3_bind_text(stmt, index, v.text.data(), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
                break;
            case SqlValue::Type::Blob:
                sqlite3_bind_blob(stmt, index, v.text.data(), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
                break;
        }
    }
    static SqlRow row(sqlite3_stmt* stmt) {
        SqlRow out;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
                out.emplace_back();
                continue;
            }
            // The blob call comes before the size call because it may convert the value: an
            // integer 42 becomes the text "42", and the size is then 2.
            const void* data = sqlite3_column_blob(stmt, c);
            const int size = sqlite3_column_bytes(stmt, c);
            out.emplace_back(std::string(static_cast<const char*>(data), static_cast<size_t>(size)));
        }
        return out;
    }
    [[noreturn]] void fail(int rc) {
        const std::string why = sqlite3_errmsg(db_);
        // The low byte is the primary code: a unique violation may come as 2067 (8 * 256 + 19),
        // which masks to 19, SQLITE_CONSTRAINT. Callers can thus catch a broken constraint apart
        // from other failures.
        if ((rc & 0xff) == SQLITE_CONSTRAINT) throw SqlConstraint(why);
        throw std::runtime_error("SQLite: " + why);
    }

    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
};

class SqlitePool : public SqlPool {
public:
    explicit SqlitePool(const std::string& path) : connection_(std::make_unique<SqliteConnection>(path)) {}
    Lease lease() override {
        std::unique_lock lock(mutex_);
        // A null connection_ means it is out on lease. A thread that asks again while holding the
        // lease would wait for itself.
        free_.wait(lock, [this] { return connection_ != nullptr; });
        return Lease(*this, std::move(connection_));
    }
    bool postgres() const override { return false; }

protected:
    void giveBack(std::unique_ptr<SqlConnection> c) override {
        c->rollback();  // a lease that ended mid-transaction (an exception) leaves nothing open
        {
            std::lock_guard lock(mutex_);
            connection_ = std::move(c);
        }
        // One waiter is enough to wake, as there is one connection to hand out.
        free_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable free_;
    std::unique_ptr<SqlConnection> connection_;
};

}  // namespace

std::unique_ptr<SqlPool> OpenSqlitePool(const std::string& path) { return std::make_unique<SqlitePool>(path); }

}  // namespace server
