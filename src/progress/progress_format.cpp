/*
 * Maps ProgressFields to and from a generic nrbf object. Both directions share one table of member
 * names, and position matters as much as name. Decoding accepts an object only when its class,
 * member count, names, order and value types all match.
 */
#include "progress/progress_format.hpp"

#include <fmt/format.h>

#include <array>

#include "progress/nrbf_writer.hpp"

namespace progressFormat {
namespace {

constexpr std::array<std::string_view, 5> MEMBER_NAMES = {
    "magicStone", "highestOrder", "saveDateTime", "showTutorialAtFirstTime", "version"};

// The stored type must be exactly T: an Int32 is refused for a 64-bit field, not widened. The
// output is written only on a match.
template <class T>
bool take(const nrbf::Member& m, std::string_view name, T& out) {
    if (m.name != name) return false;
    const T* v = std::get_if<T>(&m.value);
    if (!v) return false;
    out = *v;
    return true;
}

// The size test comes first because the indexing after it relies on five members. A later mismatch
// leaves the earlier fields already filled.
bool fill(const std::vector<nrbf::Member>& m, ProgressFields& f) {
    return m.size() == MEMBER_NAMES.size() &&  //
           take(m[0], MEMBER_NAMES[0], f.magicStone) &&
           take(m[1], MEMBER_NAMES[1], f.highestOrder) &&
           take(m[2], MEMBER_NAMES[2], f.saveDateTime) &&
           take(m[3], MEMBER_NAMES[3], f.showTutorialAtFirstTime) &&
           take(m[4], MEMBER_NAMES[4], f.version);
}

}  // namespace

std::vector<std::uint8_t> encode(const ProgressFields& f) {
    nrbf::ClassObject object{std::string(LIBRARY_NAME), std::string(CLASS_NAME), {}};
    // Each field's C++ type selects the variant alternative, and so the type written to the file;
    // changing one makes existing files fail in fill.
    object.members = {
        {std::string(MEMBER_NAMES[0]), f.magicStone},
        {std::string(MEMBER_NAMES[1]), f.highestOrder},
        {std::string(MEMBER_NAMES[2]), f.saveDateTime},
        {std::string(MEMBER_NAMES[3]), f.showTutorialAtFirstTime},
        {std::string(MEMBER_NAMES[4]), f.version},
    };
    return nrbf::write(object);
}

Decoded decode(std::span<const std::uint8_t> bytes) {
    Decoded out;
    nrbf::ReadResult read = nrbf::read(bytes);
    out.status = read.status;
    out.error = std::move(read.error);
    if (!read.hasObject()) return out;

    // Damaged again until both checks below pass, so either early return reports it.
    out.status = nrbf::ReadResult::Status::Damaged;
    if (read.object.className != CLASS_NAME) {
        out.error = fmt::format("the object is of class {0}, not {1}",
                                nrbf::quoted(read.object.className), CLASS_NAME);
        return out;
    }
    if (!fill(read.object.members, out.fields)) {
        out.error = fmt::format("{0} does not have the expected members", CLASS_NAME);
        return out;
    }
    out.status = nrbf::ReadResult::Status::Object;
    return out;
}

}  // namespace progressFormat
