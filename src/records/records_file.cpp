/*
 * Gives default records on load and false on save for an empty folder path; otherwise converts
 * records to and from JSON, with jsonFile doing the file work.
 */
#include "records/records_file.hpp"

#include "records/json_file.hpp"

namespace records {

Records load(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    const auto j = jsonFile::readVersioned(folder / FILE_NAME, Records::VERSION, "empty records");
    return j ? fromJson(*j) : Records{};
}

bool save(const std::filesystem::path& folder, const Records& r) {
    if (folder.empty()) return false;
    return jsonFile::writeWhole(folder / FILE_NAME, toJson(r), "records");
}

}  // namespace records
