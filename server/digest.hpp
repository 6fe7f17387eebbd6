#pragma once
// A replay's identity: the same bytes posted twice are one run.
#include <string>
#include <string_view>

namespace server {

// SHA-256 of the bytes, as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace server
