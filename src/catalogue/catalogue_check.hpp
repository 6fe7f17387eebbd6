#pragma once
// Reading the catalogue's rows with every problem told once: one line naming the file, the
// entry and what is wrong. A row with a problem is left out by its reader.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "catalogue/catalogue.hpp"

namespace catalogue::check {

using Json = nlohmann::json;

// Where the problems of one load go.
class Report {
  public:
    explicit Report(Catalogue& into) : into_(into) {}
    void problem(std::string_view file, std::string_view entry, std::string_view what);
    // A problem the game cannot be played with.
    void fatal(std::string_view file, std::string_view entry, std::string_view what);
    bool playable() const { return playable_; }

  private:
    Catalogue& into_;
    bool playable_ = true;
};

// One row of a file: fields are read through it, and its first problem is told.
class Row {
  public:
    Row(Report& report, std::string_view file, const Json& json, std::string entry);

    bool ok() const { return ok_; }
    const std::string& entry() const { return entry_; }
    const Json& json() const { return json_; }
    // Marks the row bad, telling what (only the first problem of a row is told).
    void fail(std::string_view what);

    std::string text(const char* key);
    std::string optionalText(const char* key);
    bool flag(const char* key);
    std::int32_t integer(const char* key, std::int64_t lo, std::int64_t hi);
    float number(const char* key, double lo, double hi);
    // The value a name stands for in a table of names (the ids read so far, say).
    template <class E>
    E reference(const Json& value, const std::map<std::string, E>& names, std::string_view what);
    // A resource path that should have a template under the asset folder; "" only when allowed.
    std::string picture(const char* key, const std::filesystem::path& assetRoot, bool mayBeEmpty);

  private:
    const Json* field(const char* key);
    Report& report_;
    std::string file_;
    const Json& json_;
    std::string entry_;
    bool ok_ = true;
};

// The rows of an array field of a file's root, each an object.
const Json* rowsOf(Report& report, std::string_view file, const Json& root, const char* key);

// Names to values for one kind: the code's names keep their numbers, new ids follow on.
template <class E>
class Ids {
  public:
    template <std::size_t N>
    explicit Ids(const std::string_view (&code)[N]) {
        for (std::size_t i = 0; i < N; ++i) code_.emplace(std::string(code[i]), static_cast<E>(i));
        next_ = static_cast<std::int32_t>(N);
    }
    // False when the id was seen before (the row is a duplicate).
    bool see(const std::string& id) { return seen_.insert(id).second; }
    // The value of an accepted row.
    E accept(const std::string& id) {
        auto known = code_.find(id);
        const E value = known != code_.end() ? known->second : static_cast<E>(next_++);
        good_.emplace(id, value);
        return value;
    }
    const std::map<std::string, E>& good() const { return good_; }
    // The names the code uses that have no good row.
    std::vector<std::string> missing() const {
        std::vector<std::string> out;
        for (const auto& [name, value] : code_)
            if (!good_.contains(name)) out.push_back(name);
        return out;
    }
    std::map<std::int32_t, std::string> byValue() const {
        std::map<std::int32_t, std::string> out;
        for (const auto& [name, value] : good_) out.emplace(static_cast<std::int32_t>(value), name);
        return out;
    }

  private:
    std::map<std::string, E> code_;
    std::map<std::string, E> good_;
    std::set<std::string> seen_;
    std::int32_t next_ = 0;
};

template <class E>
E Row::reference(const Json& value, const std::map<std::string, E>& names, std::string_view what) {
    if (!value.is_string()) return fail(std::string(what) + " is not a name"), E{};
    auto it = names.find(value.get<std::string>());
    if (it == names.end())
        return fail(std::string("unknown ") + std::string(what) + " \"" + value.get<std::string>() +
                    "\""),
               E{};
    return it->second;
}

}  // namespace catalogue::check
