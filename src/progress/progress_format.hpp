#pragma once
// The player's progress as the save file carries it: one "PlayerProgress" object, five members.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "progress/date_time.hpp"
#include "progress/nrbf_reader.hpp"

// The format version this program writes.
inline constexpr std::int32_t CURRENT_SAVE_VERSION = 10000;

// The stored fields, in member order of the file.
struct ProgressFields {
    std::int64_t magicStone = 0;
    std::int64_t highestOrder = 0;
    DateTime saveDateTime;
    bool showTutorialAtFirstTime = true;
    std::int32_t version = CURRENT_SAVE_VERSION;

    bool operator==(const ProgressFields&) const = default;
};

namespace progressFormat {

// The game's code module as the file names it; files from any library name are read.
constexpr std::string_view LIBRARY_NAME =
    "Brewmire, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view CLASS_NAME = "PlayerProgress";

std::vector<std::uint8_t> encode(const ProgressFields& fields);

struct Decoded {
    nrbf::ReadResult::Status status = nrbf::ReadResult::Status::Damaged;
    ProgressFields fields;
    std::string error;  // why the bytes are not a progress record, when Damaged
};

// Damaged also covers a well-formed object of another class or with other members.
Decoded decode(std::span<const std::uint8_t> bytes);

}  // namespace progressFormat
