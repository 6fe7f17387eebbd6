// PostgreSQL through libpqxx: a connection per thread that needs one, kept for reuse. Every
// statement is prepared on its connection the first time it runs there.
#include "sql.hpp"

#include <pqxx/pqxx>

#include <map>
#include <mutex>

namespace server {
namespace {

constexpr unsigned kByteaOid = 17;

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out = "\\x";
    out.reserve(2 + bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

int Nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// bytea arrives in PostgreSQL's hex text form, "\x0a1b...".
std::string Unhex(const char* text, size_t size) {
    std::string out;
    if (size < 2) return out;
    out.reserve((size - 2) / 2);
    for (size_t i = 2; i + 1 < size; i += 2) out += static_cast<char>(Nibble(text[i]) << 4 | Nibble(text[i + 1]));
    return out;
}

class PostgresConnection : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& url) : connection_(url) {}

    std::vector<SqlRow> run(const std::string& sql, const std::vector<SqlValue>& params) override {
        const std::string& name = prepared(sql);
        std::vector<std::string> texts;
        texts.reserve(params.size());
        std::vector<const char*> values;
        for (const auto& p : params) {
            if (p.type == SqlValue::Type::Null) texts.emplace_back();
            else if (p.type == SqlValue::Type::Int) texts.push_back(std::to_string(p.number));
            else if (p.type == SqlValue::Type::Blob) texts.push_back(Hex(p.text));
            else texts.push_back(p.text);
        }
        for (size_t i = 0; i < params.size(); ++i)
            values.push_back(params[i].type == SqlValue::Type::Null ? nullptr : texts[i].c_str());
        try {
            pqxx::result result = work_ ? exec(*work_, name, values) : runAlone(name, values);
            return rows(result);
        } catch (const pqxx::integrity_constraint_violation& e) {
            throw SqlConstraint(e.what());
        }
    }
    void begin() override { work_ = std::make_unique<pqxx::work>(connection_); }
    void commit() override {
        if (!work_) return;
        auto work = std::move(work_);
        work->commit();
    }
    void rollback() override { work_.reset(); }
    bool usable() override { return connection_.is_open(); }

private:
    static pqxx::result exec(pqxx::transaction_base& t, const std::string& name, const std::vector<const char*>& v) {
        return t.exec_prepared(name, pqxx::prepare::make_dynamic_params(v));
    }
    pqxx::result runAlone(const std::string& name, const std::vector<const char*>& values) {
        pqxx::work alone(connection_);
        pqxx::result result = exec(alone, name, values);
        alone.commit();
        return result;
    }
    const std::string& prepared(const std::string& sql) {
        auto found = names_.find(sql);
        if (found != names_.end()) return found->second;
        std::string name = "s" + std::to_string(names_.size());
        connection_.prepare(name, sql);
        return names_[sql] = name;
    }
    static std::vector<SqlRow> rows(const pqxx::result& result) {
        std::vector<SqlRow> out;
        for (const auto& r : result) {
            SqlRow row;
            for (const auto& f : r) {
                if (f.is_null()) row.emplace_back();
                else if (f.type() == kByteaOid) row.emplace_back(Unhex(f.c_str(), f.size()));
                else row.emplace_back(std::string(f.c_str(), f.size()));
            }
            out.push_back(std::move(row));
        }
        return out;
    }

    pqxx::connection connection_;
    std::unique_ptr<pqxx::work> work_;
    std::map<std::string, std::string> names_;
};

class PostgresPool : public SqlPool {
public:
    explicit PostgresPool(std::string url) : url_(std::move(url)) { giveBack(connect()); }
    Lease lease() override {
        {
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                auto c = std::move(idle_.back());
                idle_.pop_back();
                return Lease(*this, std::move(c));
            }
        }
        return Lease(*this, connect());
    }
    bool postgres() const override { return true; }

protected:
    void giveBack(std::unique_ptr<SqlConnection> c) override {
        c->rollback();
        if (!c->usable()) return;
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(c));
    }

private:
    std::unique_ptr<SqlConnection> connect() {
        try {
            return std::make_unique<PostgresConnection>(url_);
        } catch (const std::exception&) {
            // libpq's message can quote the address it was given, password and all.
            throw std::runtime_error("cannot connect to PostgreSQL");
        }
    }
    std::string url_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<SqlConnection>> idle_;
};

}  // namespace

std::unique_ptr<SqlPool> OpenPostgresPool(const std::string& url) { return std::make_unique<PostgresPool>(url); }

}  // namespace server
