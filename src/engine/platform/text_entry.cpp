/*
 * Collects one typed answer at a time and passes it to a callback, with nullopt when the entry is
 * cancelled or there is no keyboard. In the browser build ask gets the whole answer from the
 * page's prompt and calls back before it returns. Elsewhere ask opens the entry, and typed and key
 * edit the text until Enter or Escape ends it through finish.
 */
#include "engine/platform/text_entry.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdint>
#include <cstdlib>

#include "engine/scene/world.hpp"

namespace engine {
namespace {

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
    // Null means a cancelled prompt; an empty answer is still a pointer, to an empty string.
    if (!answer) return std::nullopt;
    std::string out(answer);
    std::free(answer);
    return out;
}
#endif

}  // namespace

void TextEntry::finish(std::optional<std::string> answer) {
    active_ = false;
    // The entry is closed and its callback moved out before the call, so the callback can ask
    // again without its new entry being wiped.
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(std::move(answer));
}

void TextEntry::ask(const std::string& prompt, const std::string& initial, std::size_t maxLength, Done done) {
    // A question still open is cancelled first, so its callback gets nullopt rather than being
    // dropped.
    if (active_) finish(std::nullopt);
#ifdef __EMSCRIPTEN__
    (void)maxLength;
    done(pagePrompt(prompt, initial));
#else
    (void)prompt;
    if (!keyboard_) return done(std::nullopt);
    active_ = true;
    maxLength_ = maxLength;
    text_ = initial.substr(0, maxLength);
    done_ = std::move(done);
#endif
}

void TextEntry::typed(const char* utf8) {
    if (!active_) return;
    for (const char* c = utf8; *c && text_.size() < maxLength_; ++c) text_ += *c;
}

void TextEntry::key(Key k) {
    if (!active_) return;
    if (k == Key::Backspace && !text_.empty()) {
        // Whole UTF-8 characters: continuation bytes go with their lead byte.
        while (!text_.empty() && (static_cast<unsigned char>(text_.back()) & 0xC0) == 0x80) text_.pop_back();
        // Takes the lead byte, or a plain ASCII character: "né" loses 0xA9 above and 0xC3 here.
        if (!text_.empty()) text_.pop_back();
    }
    if (k == Key::Enter) finish(text_);
    if (k == Key::Escape) finish(std::nullopt);
}

TextEntry& textEntry(World& world) {
    if (auto* t = world.services().find<TextEntry>()) return *t;
    return world.services().emplace<TextEntry>();
}

}  // namespace engine
