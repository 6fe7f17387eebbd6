#pragma once
// Asking the player for a line of text (a name). In a window it is typed on the keyboard:
// whoever asked shows typing() as it grows, Enter takes it, Escape gives up. In the browser
// the page asks (its prompt, which brings up a phone's keyboard). Headless, nobody can
// answer: the request is given up at once. Each world has its own.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class World;

class TextEntry {
public:
    using Done = std::function<void(std::optional<std::string>)>;

    void ask(const std::string& prompt, const std::string& initial, std::size_t maxLength, Done done);
    bool active() const { return active_; }
    const std::string& typing() const { return text_; }

    // The window's keyboard.
    void typed(const char* utf8);
    enum class Key { Backspace, Enter, Escape };
    void key(Key k);
    // Whether this world has a keyboard to type on (its window says so when it opens).
    void setKeyboard(bool available) { keyboard_ = available; }

private:
    void finish(std::optional<std::string> answer);

    bool keyboard_ = false;
    bool active_ = false;
    std::size_t maxLength_ = 0;
    std::string text_;
    Done done_;
};

// The world's text entry (made on first use).
TextEntry& textEntry(World& world);

}  // namespace engine
