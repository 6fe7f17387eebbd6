/*
 * Builds a complete message in one pass: write lays the records down in a fixed order, and Out
 * appends numbers to a single buffer, low byte first. typeOf and writeValue both choose by the
 * alternative the variant holds, so the type byte announced for a member fits the value bytes that
 * come later. Names, types and values are separate runs tied together only by position, so all
 * must walk the members in the same order.
 */
#include "progress/nrbf_writer.hpp"

#include <limits>
#include <stdexcept>
#include <string_view>

namespace nrbf {
namespace {

class Out {
  public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void record(RecordType t) { u8(static_cast<std::uint8_t>(t)); }

    // Shifting instead of copying memory keeps the byte order the same on every machine: 0x0102
    // becomes 02 01 and six zero bytes.
    void u64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    void i64(std::int64_t v) { u64(static_cast<std::uint64_t>(v)); }

    // Length as 7-bit groups, low group first, then the UTF-8 bytes.
    void string(std::string_view s) {
        if (s.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw std::length_error("string too long for a length prefix");
        auto n = static_cast<std::uint32_t>(s.size());
        // The top bit says another group follows. A length of 300 writes 0xAC (low seven bits 0x2C
        // plus the flag), then 0x02; an empty string writes a single 0.
        while (n >= 0x80) {
            u8(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        u8(static_cast<std::uint8_t>(n));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
    }

    std::vector<std::uint8_t> take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

PrimitiveType typeOf(const Value& v) {
    struct {
        PrimitiveType operator()(bool) const { return PrimitiveType::Boolean; }
        PrimitiveType operator()(std::int32_t) const { return PrimitiveType::Int32; }
        PrimitiveType operator()(std::int64_t) const { return PrimitiveType::Int64; }
        PrimitiveType operator()(const DateTime&) const { return PrimitiveType::DateTime; }
    } visitor;
    return std::visit(visitor, v);
}

void writeValue(Out& out, const Value& v) {
    // A new alternative in Value needs its own overload here and in typeOf, or an implicit
    // conversion could encode it as another type.
    struct {
        Out& out;
        void operator()(bool b) const { out.u8(b ? 1 : 0); }
        void operator()(std::int32_t i) const { out.i32(i); }
        void operator()(std::int64_t i) const { out.i64(i); }
        void operator()(const DateTime& d) const { out.u64(d.toBinary()); }
    } visitor{out};
    std::visit(visitor, v);
}

}  // namespace

std::vector<std::uint8_t> write(const ClassObject& object) {
    // Checked before any output, because the count is later cast to a signed 32-bit number.
    if (object.members.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("too many members");
    Out out;
    out.record(RecordType::SerializedStreamHeader);
    out.i32(ROOT_OBJECT_ID);
    out.i32(HEADER_ID);
    out.i32(1);  // major version
    out.i32(0);  // minor version

    out.record(RecordType::BinaryLibrary);
    out.i32(LIBRARY_ID);
    out.string(object.libraryName);

    out.record(RecordType::ClassWithMembersAndTypes);
    // Repeats the root id given in the header, which is how the header points at this object.
    out.i32(ROOT_OBJECT_ID);
    out.string(object.className);
    out.i32(static_cast<std::int32_t>(object.members.size()));
    for (const auto& m : object.members) out.string(m.name);
    for (std::size_t i = 0; i < object.members.size(); ++i)
        out.u8(static_cast<std::uint8_t>(BinaryType::Primitive));
    for (const auto& m : object.members) out.u8(static_cast<std::uint8_t>(typeOf(m.value)));
    // Must equal the id in the library record above, which ties the class to its library.
    out.i32(LIBRARY_ID);

    for (const auto& m : object.members) writeValue(out, m.value);
    out.record(RecordType::MessageEnd);
    return out.take();
}

}  // namespace nrbf
