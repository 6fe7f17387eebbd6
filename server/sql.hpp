#pragma once
// The little the store needs of a SQL database: prepared statements with $1-style
// parameters, rows of text, transactions. SQLite and PostgreSQL each implement it.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

struct SqlValue {
    enum class Type { Null, Int, Text, Blob } type = Type::Null;
    std::int64_t number = 0;
    std::string text;

    static SqlValue null() { return {}; }
    static SqlValue integer(std::int64_t v) { return {Type::Int, v, {}}; }
    static SqlValue string(std::string v) { return {Type::Text, 0, std::move(v)}; }
    static SqlValue blob(std::string v) { return {Type::Blob, 0, std::move(v)}; }
    static SqlValue optional(const std::optional<std::string>& v) { return v ? string(*v) : null(); }
};

// Blob columns come back as their raw bytes; a NULL is an empty optional.
using SqlRow = std::vector<std::optional<std::string>>;

// A unique or check constraint said no (the statement changed nothing).
struct SqlConstraint : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    // Runs one prepared statement (prepared once per text and kept).
    virtual std::vector<SqlRow> run(const std::string& sql, const std::vector<SqlValue>& params = {}) = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // False once the link to the database broke: such a connection is not reused.
    virtual bool usable() { return true; }
};

// Hands out connections to threads; a connection serves one thread at a time.
class SqlPool {
public:
    class Lease {
    public:
        Lease(SqlPool& pool, std::unique_ptr<SqlConnection> c) : pool_(&pool), c_(std::move(c)) {}
        Lease(Lease&& o) noexcept : pool_(o.pool_), c_(std::move(o.c_)) {}
        ~Lease() { if (c_) pool_->giveBack(std::move(c_)); }
        SqlConnection* operator->() { return c_.get(); }
        SqlConnection& operator*() { return *c_; }

    private:
        SqlPool* pool_;
        std::unique_ptr<SqlConnection> c_;
    };
    virtual ~SqlPool() = default;
    virtual Lease lease() = 0;
    virtual bool postgres() const = 0;

protected:
    virtual void giveBack(std::unique_ptr<SqlConnection> c) = 0;
};

std::unique_ptr<SqlPool> OpenSqlitePool(const std::string& path);
std::unique_ptr<SqlPool> OpenPostgresPool(const std::string& url);

}  // namespace server
