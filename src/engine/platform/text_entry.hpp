#pragma once
// Asking the player for a line of text (a name). In a window it is typed on the keyboard:
// whoever asked shows typing() as it grows, Enter takes it, Escape gives up. In the browser
// the page asks (its prompt, which brings up a phone's keyboard). Headless, nobody can
// answer: the request is given up at once.
#include <functional>
#include <optional>
#include <string>

namespace engine::textEntry {

using Done = std::function<void(std::optional<std::string>)>;

void ask(const std::string& prompt, const std::string& initial, std::size_t maxLength, Done done);
bool active();
const std::string& typing();

// The window's keyboard.
void typed(const char* utf8);
enum class Key { Backspace, Enter, Escape };
void key(Key k);
// Whether this run has a keyboard to type on (the window says so when it opens).
void setKeyboard(bool available);

}  // namespace engine::textEntry
