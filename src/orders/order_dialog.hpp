#pragma once
// The customers' lines (assets/catalogue/dialog.json); "{{CANDY_NAME}}" is filled with the
// ordered candy's name.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class OrderDialog {
  public:
    OrderDialog() = delete;

    static constexpr std::string_view CANDY_NAME = "{{CANDY_NAME}}";

    // The lines, in the file's order; read from the catalogue on first use.
    class Lines {
      public:
        std::size_t size() const { return lines().size(); }
        const std::string& operator[](std::size_t i) const { return lines()[i]; }
        std::vector<std::string>::const_iterator begin() const { return lines().begin(); }
        std::vector<std::string>::const_iterator end() const { return lines().end(); }

      private:
        static const std::vector<std::string>& lines();
    };
    static constexpr Lines DATA{};

    // Any of the lines, equally likely, placeholder left in.
    static std::string_view GetRandom();
};
