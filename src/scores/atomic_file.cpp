/*
 * Writes the bytes to a ".tmp" sibling and renames it over the target, so a failed write leaves
 * the old file as it was.
 */
#include "scores/atomic_file.hpp"

#include <cstdio>
#include <system_error>

namespace scores {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    // fclose comes first in the test so the file is closed even after a failed write.
    if (std::fclose(out) != 0 || !written) {
        std::remove(temporary.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) std::remove(temporary.c_str());
    return !ec;
}

}  // namespace scores
