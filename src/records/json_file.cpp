/*
 * Reads whole JSON files and writes them through a replacing writer, reporting trouble by return
 * value. readVersioned checks syntax, shape and version in turn, and a file that was read but
 * refused is copied by keepAside. readDataFile logs nothing itself; its discarded result leads
 * readList to write the message.
 */
#include "records/json_file.hpp"

#include <system_error>

#include "engine/core/json_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"
#include "progress/save_file.hpp"

namespace jsonFile {
namespace {

// Keeps what could not be read; an earlier kept copy stays, it is the older evidence.
void keepAside(const std::filesystem::path& file, const std::string& why, const std::string& fallback) {
    std::filesystem::path aside = file;
    // Appends to the name itself: "records.json" becomes "records.json.damaged", where /= would
    // make a path below the file.
    aside += ".damaged";
    std::error_code ec;
    if (!std::filesystem::exists(aside, ec)) std::filesystem::copy_file(file, aside, ec);
    engine::log::warn("{0}: {1}; starting from {2} (the file is kept as {3})", file.string(), why, fallback,
                      aside.filename().string());
}

}  // namespace

std::optional<nlohmann::json> readVersioned(const std::filesystem::path& file, int version,
                                            const std::string& fallback) {
    const engine::TextFile text = engine::readTextFile(file, saveFile::MAX_FILE_SIZE);
    if (text.status == engine::TextFile::Status::Missing) return std::nullopt;
    if (!text.ok()) {
        engine::log::warn("{0}: {1}; starting from {2}", file.string(), text.problem, fallback);
        return std::nullopt;
    }
    engine::ParsedJson parsed = engine::parseJson(text.text);
    const nlohmann::json& j = parsed.json;
    std::string why;
    // The order matters: j is const, and operator[] on a const object needs a key that exists, so
    // contains comes first. With `version` 1, a file saying 1 passes and one saying 2 is refused.
    if (parsed.tooDeep) why = parsed.problem;
    else if (!parsed.ok() || !j.is_object()) why = "not a file of ours";
    else if (!j.contains("version") || !j["version"].is_number_integer()) why = "no version";
    else if (j["version"].get<long long>() > version) why = "written by a newer Brewmire";
    if (!why.empty()) {
        keepAside(file, why, fallback);
        return std::nullopt;
    }
    return std::move(parsed.json);
}

bool writeWhole(const std::filesystem::path& file, const nlohmann::json& j, const std::string& what) {
    const std::string text = j.dump(1);
    saveFile::ReplacingWriter writer(file, saveFile::FileOps::system());
    FileResult result = writer.open();
    // commit runs only after a successful open, so result keeps the first failure for the log
    // line.
    if (result) result = writer.commit({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    if (!result) engine::log::error("The {0} could not be saved: {1}", what, result.message());
    return result.ok();
}

nlohmann::json readDataFile(const std::filesystem::path& file) {
    const engine::TextFile text = engine::readTextFile(file);
    // A discarded value is not an object, so callers need one test for a missing, unreadable or
    // malformed file.
    if (!text.ok()) return nlohmann::json(nlohmann::json::value_t::discarded);
    engine::ParsedJson parsed = engine::parseJson(text.text);
    return parsed.ok() ? std::move(parsed.json) : nlohmann::json(nlohmann::json::value_t::discarded);
}

// The line goes in as an argument, not as the format, because a file name or id in it may contain
// braces.
void logListProblem(const std::string& line) { engine::log::error("{0}", line); }

}  // namespace jsonFile
