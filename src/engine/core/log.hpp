#pragma once
// The game's diagnostic log: numbered placeholders ("{0}"), enums by name, floats shortest.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace log {

void write(LogLevel level, std::string_view line);

// Whether a line goes anywhere: a quiet log with no capture open takes none, and its lines
// are not even formatted (a verification runs the game with its log quiet).
bool wanted();

template <class... A>
void info(fmt::format_string<A...> f, A&&... args) {
    if (wanted()) write(LogLevel::Info, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... args) {
    if (wanted()) write(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... args) {
    if (wanted()) write(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
}

// Sends the log to a file instead of stderr; false (and stderr kept) when it cannot be opened.
// What the libraries print on stderr (ALSA, OpenAL, the display's) goes into the file too.
bool toFile(const std::string& path);
// A line for the player's terminal ("brewmire: " + line), even when stderr goes to the log.
void tellPlayer(std::string_view line);
// Silences stderr output (tests keep their output readable); captures still receive lines.
void setQuiet(bool quiet);

struct Line {
    LogLevel level;
    std::string text;
};

// Records every line written while it lives; captures nest.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    std::vector<std::string> texts() const;
    bool contains(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    friend void log::write(LogLevel, std::string_view);
    std::vector<Line> lines_;
    Capture* outer_ = nullptr;
};

}  // namespace log
}  // namespace engine

// Enumerations print as their names: declare the names next to the enum with
// BREW_ENUM_NAMES(Type, "A", "B", ...) in the same namespace.
#define BREW_ENUM_NAMES(Type, ...)                                          \
    inline std::string_view enumName(Type value) {                          \
        static constexpr std::string_view names[] = {__VA_ARGS__};         \
        auto i = static_cast<std::size_t>(value);                           \
        return i < std::size(names) ? names[i] : std::string_view("?");     \
    }

namespace engine::detail {
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { enumName(e) } -> std::convertible_to<std::string_view>;
};
}  // namespace engine::detail

template <class E>
struct fmt::formatter<E, char, std::enable_if_t<engine::detail::NamedEnum<E>>>
    : fmt::formatter<std::string_view> {
    template <class Ctx>
    auto format(E value, Ctx& ctx) const {
        return fmt::formatter<std::string_view>::format(enumName(value), ctx);
    }
};
