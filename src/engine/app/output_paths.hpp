#pragma once
// The files a run writes (--log, --screenshot, --audio-out, --frame-times) are tried at the
// start, so a typo in a folder costs one clear line instead of a silent loss later.
#include <optional>
#include <string>

#include "engine/core/options.hpp"

namespace engine {

// Why that file cannot be written; nullopt when it can. A missing file is created and
// removed again; an existing one is left as it is.
std::optional<std::string> cannotWrite(const std::string& path);
// The first unwritable output of the options as one line ("cannot write --log x: why").
std::optional<std::string> unwritableOutput(const Options& options);

}  // namespace engine
