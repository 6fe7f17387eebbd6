#pragma once
// Encodes one object as a complete message: header, library, class, values, end.
#include <cstdint>
#include <vector>

#include "progress/nrbf_types.hpp"

namespace nrbf {

// Throws std::length_error for a name too long for the format.
std::vector<std::uint8_t> write(const ClassObject& object);

}  // namespace nrbf
