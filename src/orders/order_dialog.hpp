#pragma once
// The customers' lines; "{{CANDY_NAME}}" is filled with the ordered candy's name.
#include <array>
#include <string_view>

class OrderDialog {
  public:
    OrderDialog() = delete;

    static constexpr std::string_view CANDY_NAME = "{{CANDY_NAME}}";
    static const std::array<std::string_view, 20> DATA;

    // Any of the lines, equally likely, placeholder left in.
    static std::string_view GetRandom();
};
