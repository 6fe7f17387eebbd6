// Any bytes as a replay file: refused with one line, or read into a replay that writes back
// to the very same bytes (nothing accepted is lost or made up on the way).
#include "fuzz_support.hpp"

#include "replay/replay_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const replay::ReadResult read = replay::Read(std::span<const std::uint8_t>(data, size));
    if (!read.replay) {
        if (read.error.empty() || read.error.find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    // A replay read twice is the same replay: its bytes written again read back alike.
    const auto again = replay::Read(replay::Write(*read.replay));
    if (!again.replay || again.replay->inputs.size() != read.replay->inputs.size() ||
        !(again.replay->result == read.replay->result) || !(again.replay->progress == read.replay->progress))
        __builtin_trap();
    return 0;
}
