#include "engine/platform/text_entry.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdint>
#include <cstdlib>

namespace engine::textEntry {
namespace {

struct State {
    bool keyboard = false;
    bool active = false;
    std::size_t maxLength = 0;
    std::string text;
    Done done;
};

State& state() {
    static State s;
    return s;
}

void finish(std::optional<std::string> answer) {
    State& s = state();
    s.active = false;
    Done done = std::move(s.done);
    s.done = nullptr;
    if (done) done(std::move(answer));
}

#ifdef __EMSCRIPTEN__
std::optional<std::string> pagePrompt(const std::string& prompt, const std::string& initial) {
    // (A wasm32 pointer fits the int this emscripten's EM_ASM_INT gives back.)
    char* answer = reinterpret_cast<char*>(static_cast<std::uintptr_t>(EM_ASM_INT(
        {
            const r = window.prompt(UTF8ToString($0), UTF8ToString($1));
            if (r === null) return 0;
            const n = lengthBytesUTF8(r) + 1;
            const p = _malloc(n);
            stringToUTF8(r, p, n);
            return p;
        },
        prompt.c_str(), initial.c_str())));
    if (!answer) return std::nullopt;
    std::string out(answer);
    std::free(answer);
    return out;
}
#endif

}  // namespace

void ask(const std::string& prompt, const std::string& initial, std::size_t maxLength, Done done) {
    if (state().active) finish(std::nullopt);
#ifdef __EMSCRIPTEN__
    (void)maxLength;
    done(pagePrompt(prompt, initial));
#else
    (void)prompt;
    if (!state().keyboard) return done(std::nullopt);
    State& s = state();
    s.active = true;
    s.maxLength = maxLength;
    s.text = initial.substr(0, maxLength);
    s.done = std::move(done);
#endif
}

bool active() { return state().active; }
const std::string& typing() { return state().text; }

void typed(const char* utf8) {
    State& s = state();
    if (!s.active) return;
    for (const char* c = utf8; *c && s.text.size() < s.maxLength; ++c) s.text += *c;
}

void key(Key k) {
    State& s = state();
    if (!s.active) return;
    if (k == Key::Backspace && !s.text.empty()) {
        // Whole UTF-8 characters: continuation bytes go with their lead byte.
        while (!s.text.empty() && (static_cast<unsigned char>(s.text.back()) & 0xC0) == 0x80) s.text.pop_back();
        if (!s.text.empty()) s.text.pop_back();
    }
    if (k == Key::Enter) finish(s.text);
    if (k == Key::Escape) finish(std::nullopt);
}

void setKeyboard(bool available) { state().keyboard = available; }

}  // namespace engine::textEntry
