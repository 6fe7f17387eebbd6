/*
 * Parses a single serialized object from a byte span into a ClassObject. One In cursor passes
 * through the records in stream order: header, then either a null record or library and class,
 * then the message end. The helpers throw Damaged with a byte offset at the first mismatch, and
 * read turns that into an error result.
 */
#include "progress/nrbf_reader.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace nrbf {
namespace {

// Thrown inside the reader only; read() turns it into a Damaged result.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut short by the end of the string is refused before its continuation bytes
        // are read: with extra 2, at least 3 bytes must be left.
        if (s.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest code point that needs each number of continuation bytes, indexed by extra.
        // The bytes C0 80 decode to 0, below 0x80, so that overlong form fails.
        constexpr std::uint32_t MIN_FOR[] = {0, 0x80, 0x800, 0x10000};
        if (cp < MIN_FOR[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// A forward cursor over borrowed bytes, which must outlive it. Reads check the room left before
// moving pos_, so it never passes the end and remaining() cannot wrap around.
class In {
  public:
    explicit In(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t offset() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }

    std::uint8_t u8() {
        need(1);
        return bytes_[pos_++];
    }
    std::uint64_t u64() {
        need(8);
        std::uint64_t v = 0;
        // Least significant byte first, whatever the host's byte order: 01 02 followed by six zero
        // bytes gives 0x0201, or 513.
        for (int i = 0; i < 8; ++i) v |= std::uint64_t{bytes_[pos_++]} << (8 * i);
        return v;
    }
    std::int32_t i32() {
        need(4);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t{bytes_[pos_++]} << (8 * i);
        return static_cast<std::int32_t>(v);
    }
    std::int64_t i64() { return static_cast<std::int64_t>(u64()); }

    RecordType record() { return static_cast<RecordType>(u8()); }
    // Looks without consuming; at the end of the data it answers false instead of failing.
    bool nextIs(RecordType t) const {
        return remaining() > 0 && bytes_[pos_] == static_cast<std::uint8_t>(t);
    }

    void expectRecord(RecordType want, std::string_view what) {
        // Taken before the read so that the error points at the type byte, not past it.
        const std::size_t at = pos_;
        const auto got = static_cast<int>(record());
        if (got != static_cast<int>(want))
            fail(at, fmt::format("expected {0} record (type {1}), found type {2}", what,
                                 static_cast<int>(want), got));
    }

    // A length in 7-bit groups (at most five bytes, at most 2^31 - 1), then UTF-8 bytes.
    std::string string(std::string_view what) {
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift == 35)
                fail(at, fmt::format("length of {0} takes more than five bytes", what));
            const std::uint8_t b = u8();
            // The fifth byte supplies bits 28 to 30, so a value above 7 would take the length past
            // 2^31 - 1.
            if (shift == 28 && b > 0x07) fail(at, fmt::format("length of {0} is too large", what));
            // Low groups come first: AC 02 gives 0x2C plus 2 << 7, that is 44 + 256 = 300.
            length |= std::uint32_t{b & 0x7Fu} << shift;
            if (!(b & 0x80)) break;
        }
        // Checked before the string is built, so a damaged length cannot cause a huge allocation.
        if (length > remaining())
            fail(at, fmt::format("{0} of {1} bytes runs past the end of data", what, length));
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        if (!validUtf8(s)) fail(at, fmt::format("{0} is not valid UTF-8", what));
        return s;
    }

    [[noreturn]] void fail(std::size_t at, std::string_view why) const {
        throw Damaged(fmt::format("{0} at byte {1}", why, at));
    }

  private:
    void need(std::size_t n) const {
        if (remaining() < n) fail(pos_, "unexpected end of data");
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Returns the root id, which the class record must repeat as its object id.
std::int32_t readHeader(In& in) {
    in.expectRecord(RecordType::SerializedStreamHeader, "header");
    const std::int32_t rootId = in.i32();
    in.i32();  // header id: carries nothing for a single object
    const std::size_t versionAt = in.offset();
    const std::int32_t major = in.i32();
    const std::int32_t minor = in.i32();
    if (major != 1 || minor != 0)
        in.fail(versionAt, fmt::format("unsupported format version {0}.{1}", major, minor));
    return rootId;
}

PrimitiveType readPrimitiveType(In& in, const std::string& member) {
    const std::size_t at = in.offset();
    const std::uint8_t t = in.u8();
    switch (static_cast<PrimitiveType>(t)) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Int32:
        case PrimitiveType::Int64:
        case PrimitiveType::DateTime:
            // Just the types readValue can decode get through. Values carry no length of their
            // own, so one of another type could not be skipped to reach the next.
            return static_cast<PrimitiveType>(t);
    }
    in.fail(at, fmt::format("member {0} has unsupported primitive type {1}", quoted(member), t));
}

Value readValue(In& in, PrimitiveType type, const std::string& member) {
    const std::size_t at = in.offset();
    switch (type) {
        case PrimitiveType::Boolean: {
            const std::uint8_t b = in.u8();
            // Bytes other than 0 and 1 count as damage rather than as true.
            if (b > 1) in.fail(at, fmt::format("member {0} is not a boolean", quoted(member)));
            return b == 1;
        }
        case PrimitiveType::Int32:
            return in.i32();
        case PrimitiveType::Int64:
            return in.i64();
        case PrimitiveType::DateTime: {
            DateTime d;
            if (!DateTime::fromBinary(in.u64(), d))
                in.fail(at, fmt::format("member {0} is past the last date", quoted(member)));
            return d;
        }
    }
    in.fail(at, "unknown member type");
}

// Members are stored in columns, not one by one: all names, all kind bytes, all type bytes, the
// library id, then all values. Each loop must therefore run over the members in the same order,
// and none can be merged with another.
ClassObject readClass(In& in, std::int32_t rootId) {
    ClassObject object;
    in.expectRecord(RecordType::BinaryLibrary, "library");
    const std::int32_t libraryId = in.i32();
    object.libraryName = in.string("library name");

    in.expectRecord(RecordType::ClassWithMembersAndTypes, "class");
    const std::size_t idAt = in.offset();
    if (in.i32() != rootId) in.fail(idAt, "class object is not the root object");
    object.className = in.string("class name");

    const std::size_t countAt = in.offset();
    const std::int32_t count = in.i32();
    // Every member needs at least a name length, a kind and a type byte.
    if (count < 0) in.fail(countAt, fmt::format("negative member count {0}", count));
    // Bounds the resize below by the data really present: with 30 bytes left, at most 10 members
    // are accepted.
    if (static_cast<std::size_t>(count) > in.remaining() / 3)
        in.fail(countAt, fmt::format("member count {0} runs past the end of data", count));
    object.members.resize(static_cast<std::size_t>(count));
    for (auto& m : object.members) m.name = in.string("member name");

    for (const auto& m : object.members) {
        const std::size_t at = in.offset();
        if (in.u8() != static_cast<std::uint8_t>(BinaryType::Primitive))
            in.fail(at, fmt::format("member {0} is not a primitive", quoted(m.name)));
    }
    // Held aside because the values come only after the library id.
    std::vector<PrimitiveType> types;
    types.reserve(object.members.size());
    for (const auto& m : object.members) types.push_back(readPrimitiveType(in, m.name));

    const std::size_t libAt = in.offset();
    if (in.i32() != libraryId) in.fail(libAt, "class refers to an unknown library");

    for (std::size_t i = 0; i < types.size(); ++i)
        object.members[i].value = readValue(in, types[i], object.members[i].name);
    return object;
}

void readEnd(In& in) {
    in.expectRecord(RecordType::MessageEnd, "message end");
    if (in.remaining() != 0) in.fail(in.offset(), "data after the message end");
}

}  // namespace

// Makes text from the data fit for a one-line message: a newline becomes \x0a, and non-ASCII
// characters are escaped byte by byte. The limit counts input bytes, so the result can be longer
// than 64 characters.
std::string quoted(std::string_view s) {
    constexpr std::size_t LIMIT = 64;
    std::string out;
    for (std::size_t i = 0; i < s.size() && i < LIMIT; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"')
            out += static_cast<char>(c);
        else
            out += fmt::format("\\x{:02x}", c);
    }
    if (s.size() > LIMIT) out += "...";
    return '"' + out + '"';
}

ReadResult read(std::span<const std::uint8_t> bytes) {
    ReadResult result;
    try {
        In in(bytes);
        const std::int32_t rootId = readHeader(in);
        // A null record in place of the library is a valid stream that holds nothing, reported by
        // its own status and not as damage. It must still be followed by the message end.
        if (in.nextIs(RecordType::ObjectNull)) {
            in.record();
            readEnd(in);
            result.status = ReadResult::Status::NoObject;
            return result;
        }
        result.object = readClass(in, rootId);
        readEnd(in);
        result.status = ReadResult::Status::Object;
    } catch (const Damaged& e) {
        // The object is already filled if readEnd is what failed, so everything is dropped before
        // the error is set.
        result = {};
        result.error = e.what();
    }
    return result;
}

}  // namespace nrbf
