#pragma once
// One object of a class with primitive members, in the binary object-serialisation message format.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "progress/date_time.hpp"

namespace nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

enum class BinaryType : std::uint8_t { Primitive = 0 };

// Only the primitives a record of ours can hold; the format numbers them like this.
enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Int64 = 9, DateTime = 13 };

using Value = std::variant<bool, std::int32_t, std::int64_t, DateTime>;

struct Member {
    std::string name;
    Value value;
    bool operator==(const Member&) const = default;
};

struct ClassObject {
    std::string libraryName;
    std::string className;
    std::vector<Member> members;
    bool operator==(const ClassObject&) const = default;
};

// The ids the writer uses; the reader accepts any that agree with each other.
constexpr std::int32_t ROOT_OBJECT_ID = 1;
constexpr std::int32_t HEADER_ID = -1;
constexpr std::int32_t LIBRARY_ID = 2;

}  // namespace nrbf
