/*
 * Reads and writes integers and floats byte by byte with shifts, so the layout does not depend on
 * the machine's byte order. ByteReader moves a cursor over bytes it does not own and answers false
 * when too few are left; ByteWriter grows its own vector until take moves it out. Floats travel as
 * their 32-bit pattern.
 */
#pragma once
// Little-endian bytes in and out for the replay file, bounds-checked on the way in, and the
// two hashes it uses (CRC-32 for damage, FNV-1a for the result).
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace replay {

std::uint32_t crc32(std::span<const std::uint8_t> bytes);
std::uint64_t fnv1a(std::string_view text);

class ByteReader {
public:
    // Keeps only a view: the bytes must outlive the reader and the spans that bytes() hands out.
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t left() const { return bytes_.size() - at_; }
    bool u8(std::uint8_t& v) { return fixed(v); }
    bool u16(std::uint16_t& v) { return fixed(v); }
    bool u32(std::uint32_t& v) { return fixed(v); }
    bool f32(float& v) {
        std::uint32_t bits = 0;
        if (!fixed(bits)) return false;
        std::memcpy(&v, &bits, sizeof v);
        return true;
    }
    // Seven bits a byte, low first; at most ten bytes.
    bool varint(std::uint64_t& v);
    bool bytes(std::size_t n, std::span<const std::uint8_t>& out);

private:
    // The length is checked before anything is touched, so a failed read leaves both v and the
    // cursor as they were. The two bytes 0x34 0x12 give 0x1234.
    template <class T>
    bool fixed(T& v) {
        if (left() < sizeof(T)) return false;
        std::uint64_t x = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) x |= static_cast<std::uint64_t>(bytes_[at_ + i]) << (8 * i);
        at_ += sizeof(T);
        v = static_cast<T>(x);
        return true;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

class ByteWriter {
public:
    void u8(std::uint8_t v) { out_.push_back(v); }
    void u16(std::uint16_t v) { fixed(v, 2); }
    void u32(std::uint32_t v) { fixed(v, 4); }
    void f32(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof v);
        fixed(bits, 4);
    }
    void varint(std::uint64_t v);
    void raw(const void* data, std::size_t n) {
        auto* p = static_cast<const std::uint8_t*>(data);
        out_.insert(out_.end(), p, p + n);
    }
    // The view is invalid once a later write makes the vector reallocate.
    std::span<const std::uint8_t> bytes() const { return out_; }
    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    void fixed(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t> out_;
};

}  // namespace replay
