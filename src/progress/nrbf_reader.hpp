#pragma once
// Decodes a message holding one object of a class with primitive members; safe on any bytes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "progress/nrbf_types.hpp"

namespace nrbf {

struct ReadResult {
    enum class Status { Object, NoObject, Damaged };
    Status status = Status::Damaged;
    ClassObject object;  // filled when status is Object
    std::string error;   // says what is wrong when status is Damaged

    bool hasObject() const { return status == Status::Object; }
};

// Accepts exactly header, library, class with typed primitive members, values, end (or a
// message whose root is null); anything else, trailing bytes included, is Damaged.
ReadResult read(std::span<const std::uint8_t> bytes);

// Text taken from a file, quoted and escaped so it cannot garble a log line.
std::string quoted(std::string_view text);

}  // namespace nrbf
