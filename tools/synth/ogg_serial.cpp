/*
 * Rewrites the stream serial number in an Ogg file and repairs the checksums that depend on it.
 * The file is read whole, walked page by page with pageLength, patched in memory and written back
 * only after the last page has passed. serialFor derives a repeatable serial from a text.
 */
#include "ogg_serial.hpp"

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

namespace synth {
namespace {

constexpr std::size_t kHeader = 27;  // fixed part of a page header

// The page checksum: CRC-32, polynomial 0x04C11DB7, not reflected, starting at 0.
std::uint32_t pageCrc(const unsigned char* data, std::size_t size) {
    // Built once, on the first call, and shared by later ones.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
    return crc;
}

// Lowest byte first, as Ogg stores its numbers: 0x01020304 becomes 04 03 02 01.
void putLe32(unsigned char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Returns the page's length, or 0 when the bytes at `pos` are not a whole page.
std::size_t pageLength(const std::vector<unsigned char>& bytes, std::size_t pos) {
    // Bounds are tested before each part is read: the fixed header, the segment table, then the
    // body.
    if (pos + kHeader > bytes.size()) return 0;
    if (bytes[pos] != 'O' || bytes[pos + 1] != 'g' || bytes[pos + 2] != 'g' ||
        bytes[pos + 3] != 'S')
        return 0;
    std::size_t segments = bytes[pos + 26];
    if (pos + kHeader + segments > bytes.size()) return 0;
    std::size_t body = 0;
    // Each table entry is the size of one segment. Two entries of 255 and 10 give a page of 27 + 2
    // + 265 = 294 bytes.
    for (std::size_t i = 0; i < segments; ++i) body += bytes[pos + kHeader + i];
    std::size_t length = kHeader + segments + body;
    return pos + length <= bytes.size() ? length : 0;
}

}  // namespace

std::string setOggSerial(const std::filesystem::path& file, std::uint32_t serial) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read " + file.string();
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    in.close();
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::size_t length = pageLength(bytes, pos);
        // Zero must stop the loop, as pos would never advance. Nothing has been written yet, so
        // the file stays as it was.
        if (length == 0) return "not an Ogg stream: " + file.string();
        unsigned char* page = bytes.data() + pos;
        putLe32(page + 14, serial);
        // The checksum covers its own field as zero and includes the new serial, so the order is
        // serial, clear, compute.
        putLe32(page + 22, 0);
        putLe32(page + 22, pageCrc(page, length));
        pos += length;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return out ? "" : "cannot write " + file.string();
}

std::uint32_t serialFor(const std::string& text) {
    // FNV-1a hash: the same text gives the same serial in every run. The multiplication wraps at
    // 32 bits by design of the hash.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace synth
