#include "records/records_file.hpp"

#include <system_error>

#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"
#include "shell/save_file.hpp"

namespace records {
namespace {

// Keeps what could not be read; an earlier kept copy stays, it is the older evidence.
void keepAside(const std::filesystem::path& file, const std::string& why) {
    std::filesystem::path aside = file;
    aside += ".damaged";
    std::error_code ec;
    if (!std::filesystem::exists(aside, ec)) std::filesystem::copy_file(file, aside, ec);
    engine::log::warn("{0}: {1}; starting from empty records (the file is kept as {2})", file.string(), why,
                      aside.filename().string());
}

}  // namespace

Records load(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    const auto file = folder / FILE_NAME;
    const engine::TextFile text = engine::readTextFile(file, saveFile::MAX_FILE_SIZE);
    if (text.status == engine::TextFile::Status::Missing) return {};
    if (!text.ok()) {
        engine::log::warn("{0}: {1}; starting from empty records", file.string(), text.problem);
        return {};
    }
    const nlohmann::json j = nlohmann::json::parse(text.text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        keepAside(file, "not a records file");
        return {};
    }
    const auto version = j.find("version");
    if (version == j.end() || !version->is_number_integer()) {
        keepAside(file, "no version");
        return {};
    }
    if (version->get<int>() > Records::VERSION) {
        keepAside(file, "written by a newer Brewmire");
        return {};
    }
    return fromJson(j);
}

bool save(const std::filesystem::path& folder, const Records& r) {
    if (folder.empty()) return false;
    const std::string text = toJson(r).dump(1);
    saveFile::ReplacingWriter writer(folder / FILE_NAME, saveFile::FileOps::system());
    FileResult result = writer.open();
    if (result) result = writer.commit({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    if (!result) engine::log::error("The records could not be saved: {0}", result.message());
    return result.ok();
}

}  // namespace records
