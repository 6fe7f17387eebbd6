// Feeds any bytes to the save-file reader: it must never crash, hang or over-allocate, and
// whatever it accepts must survive a write and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <span>

#include "progress/nrbf_reader.hpp"
#include "progress/nrbf_writer.hpp"
#include "progress/progress_format.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);

    const nrbf::ReadResult read = nrbf::read(bytes);
    if (read.status == nrbf::ReadResult::Status::Damaged && read.error.empty()) __builtin_trap();
    if (read.hasObject()) {
        const nrbf::ReadResult again = nrbf::read(nrbf::write(read.object));
        if (!again.hasObject() || !(again.object == read.object)) __builtin_trap();
    }

    const progressFormat::Decoded decoded = progressFormat::decode(bytes);
    if (decoded.status == nrbf::ReadResult::Status::Object) {
        const progressFormat::Decoded again =
            progressFormat::decode(progressFormat::encode(decoded.fields));
        if (again.status != nrbf::ReadResult::Status::Object || !(again.fields == decoded.fields))
            __builtin_trap();
    }
    return 0;
}
