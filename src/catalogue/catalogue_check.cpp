/*
 * Gathers the problems of one load and reads typed fields out of JSON rows. A Row getter that
 * meets a bad value calls fail and returns an empty, zero or false value, so a reader can fetch
 * all its fields and test ok() once before using them. Problems flow through Report into the log
 * and the catalogue's list, and only fatal ones clear the playable flag.
 */
#include "catalogue/catalogue_check.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace catalogue::check {

void Report::problem(std::string_view file, std::string_view entry, std::string_view what) {
    std::string line = fmt::format("Catalogue: {0}: {1}: {2}", file, entry, what);
    // The line is passed as an argument because its text may hold braces, which would be read as
    // format fields.
    engine::log::error("{0}", line);
    into_.problems.push_back(std::move(line));
}

void Report::fatal(std::string_view file, std::string_view entry, std::string_view what) {
    problem(file, entry, what);
    playable_ = false;
}

// Keeps references to the report and the JSON, so both must outlive the row.
Row::Row(Report& report, std::string_view file, const Json& json, std::string entry)
    : report_(report), file_(file), json_(json), entry_(std::move(entry)) {}

// Later failures in the same row are silent, since they often follow from the first.
void Row::fail(std::string_view what) {
    if (ok_) report_.problem(file_, entry_, std::string(what) + " (left out)");
    ok_ = false;
}

const Json* Row::field(const char* key) {
    auto it = json_.find(key);
    if (it == json_.end()) return fail(fmt::format("no \"{0}\"", key)), nullptr;
    return &*it;
}

std::string Row::text(const char* key) {
    const Json* value = field(key);
    if (!value) return {};
    if (!value->is_string() || value->get<std::string>().empty())
        return fail(fmt::format("\"{0}\" is not a text", key)), std::string();
    return value->get<std::string>();
}

std::string Row::optionalText(const char* key) {
    auto it = json_.find(key);
    if (it == json_.end()) return {};
    if (!it->is_string()) return fail(fmt::format("\"{0}\" is not a text", key)), std::string();
    return it->get<std::string>();
}

bool Row::flag(const char* key) {
    auto it = json_.find(key);
    if (it == json_.end()) return false;
    if (!it->is_boolean()) return fail(fmt::format("\"{0}\" is not true or false", key)), false;
    return it->get<bool>();
}

// Accepts 3 and 3.0 but refuses 2.5. The bounds must lie within 32 bits, because the value is cast
// after the range check alone.
std::int32_t Row::integer(const char* key, std::int64_t lo, std::int64_t hi) {
    const Json* value = field(key);
    if (!value) return 0;
    const bool whole =
        value->is_number_integer() ||
        (value->is_number_float() && std::trunc(value->get<double>()) == value->get<double>());
    if (!whole) return fail(fmt::format("\"{0}\" is not a whole number", key)), 0;
    const double v = value->get<double>();
    if (v < static_cast<double>(lo) || v > static_cast<double>(hi))
        return fail(
                   fmt::format("\"{0}\" {1} is out of range {2}..{3}", key, value->dump(), lo, hi)),
               0;
    return static_cast<std::int32_t>(v);
}

float Row::number(const char* key, double lo, double hi) {
    const Json* value = field(key);
    if (!value) return 0;
    if (!value->is_number()) return fail(fmt::format("\"{0}\" is not a number", key)), 0;
    const double v = value->get<double>();
    // NaN would pass both comparisons, hence the separate test for a finite value.
    if (!std::isfinite(v) || v < lo || v > hi)
        return fail(
                   fmt::format("\"{0}\" {1} is out of range {2}..{3}", key, value->dump(), lo, hi)),
               0;
    return static_cast<float>(v);
}

std::string Row::picture(const char* key, const std::filesystem::path& assetRoot, bool mayBeEmpty) {
    const std::string path = mayBeEmpty ? optionalText(key) : text(key);
    // A row that has already failed is left out anyway, so its art is not looked up.
    if (path.empty() || !ok_) return path;
    // Missing art is told but keeps the row: the game plays on with the thing unseen.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(assetRoot / (path + ".json"), ec))
        report_.problem(file_, entry_, fmt::format("no picture \"{0}\" (shown as nothing)", path));
    return path;
}

// Checks only that the field is a list; callers test each element. The pointer leads into root and
// lasts no longer than it.
const Json* rowsOf(Report& report, std::string_view file, const Json& root, const char* key) {
    auto it = root.find(key);
    if (it == root.end() || !it->is_array()) {
        report.fatal(file, key, "missing, or not a list");
        return nullptr;
    }
    return &*it;
}

}  // namespace catalogue::check
