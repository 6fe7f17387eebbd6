// Any bytes as a command line (arguments split at NUL bytes): parsed or refused with a
// reason, and an accepted line always describes a run that ends.
#include "engine/core/options.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else args.back() += static_cast<char>(data[i]);
    }
    engine::ParseResult r = engine::parseOptions(args);
    if (!r.error.empty()) return 0;
    const engine::Options& o = r.options;
    if (!(o.fixedDt >= 1e-4f && o.fixedDt <= 1.0f / 3.0f)) __builtin_trap();
    if (o.seconds && !(*o.seconds >= 0 && *o.seconds <= 1e6)) __builtin_trap();
    if (o.frames && *o.frames < 0) __builtin_trap();
    return 0;
}
