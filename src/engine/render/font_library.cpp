#include "engine/render/font_library.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"

#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace engine {
namespace {

struct Resolved {
    std::string file;
    std::string family;
};

bool sameName(std::string a, std::string b) {
    auto lower = [](std::string& s) { std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); }); };
    lower(a), lower(b);
    return a == b;
}

#ifdef __EMSCRIPTEN__
// The browser has no fontconfig: the page's bundle carries the game's face under /fonts.
std::optional<Resolved> match(const std::string& family, bool bold, bool acceptAny) {
    if (!acceptAny && !sameName(family, FontLibrary::kDefaultFamily)) return std::nullopt;
    return Resolved{bold ? "/fonts/Comfortaa-Bold.ttf" : "/fonts/Comfortaa-Regular.ttf",
                    FontLibrary::kDefaultFamily};
}
#else
// Asks fontconfig for a family; it answers with its best guess, so the family is checked.
std::optional<Resolved> match(const std::string& family, bool bold, bool acceptAny) {
    static bool ready = FcInit();
    if (!ready) return std::nullopt;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* found = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!found) return std::nullopt;
    FcChar8* file = nullptr;
    FcChar8* fam = nullptr;
    std::optional<Resolved> out;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(found, FC_FAMILY, 0, &fam) == FcResultMatch) {
        Resolved r{reinterpret_cast<const char*>(file), reinterpret_cast<const char*>(fam)};
        std::string ext = r.file.size() > 4 ? r.file.substr(r.file.size() - 4) : "";
        bool scalable = sameName(ext, ".ttf") || sameName(ext, ".otf");
        if (scalable && (acceptAny || sameName(r.family, family))) out = r;
    }
    FcPatternDestroy(found);
    return out;
}
#endif

Resolved resolve(const std::string& wanted, bool bold) {
    static std::map<std::pair<std::string, bool>, Resolved> cache;
    auto key = std::make_pair(wanted, bold);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::vector<std::string> chain;
    if (!wanted.empty()) chain.push_back(wanted);
    chain.push_back(FontLibrary::kDefaultFamily);
    chain.push_back("DejaVu Sans");
    Resolved r;
    for (auto& fam : chain)
        if (auto m = match(fam, bold, false)) {
            r = *m;
            break;
        }
    if (r.file.empty())
        if (auto m = match("sans-serif", bold, true)) r = *m;
    std::string shown = wanted.empty() ? std::string(FontLibrary::kDefaultFamily) : wanted;
    if (r.file.empty()) log::error("Font \"{0}\": no font found; text will not be drawn", shown);
    else if (!sameName(r.family, shown)) log::warn("Font \"{0}\" is not installed; using \"{1}\"", shown, r.family);
    cache[key] = r;
    return r;
}

bool ttfReady() {
    static bool ok = TTF_WasInit() || TTF_Init() == 0;
    return ok;
}

}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary lib;
    return lib;
}

std::string FontLibrary::fileFor(const std::string& family, bool bold) { return resolve(family, bold).file; }
std::string FontLibrary::resolvedFamily(const std::string& family, bool bold) { return resolve(family, bold).family; }

namespace {

// The fonts open at a time. Sizes follow the window's scale, so without a bound every
// resize would open more; a font comes back from the file in well under a millisecond.
constexpr std::size_t kMaxOpenFonts = 96;

// Open fonts by family, pixel size and weight, closed when pushed out and at exit.
class FontCache {
public:
    using Key = std::tuple<std::string, int, bool, int>;  // family, pixel size, bold, outline
    ~FontCache() {
        for (auto& [key, entry] : open_)
            if (entry.font) TTF_CloseFont(entry.font);
    }
    // The cached answer (null included: a font that failed to open), or nullopt.
    std::optional<TTF_Font*> find(const Key& key) {
        auto it = open_.find(key);
        if (it == open_.end()) return std::nullopt;
        it->second.lastUsed = ++clock_;
        return it->second.font;
    }
    void keep(const Key& key, TTF_Font* font) {
        if (open_.size() >= kMaxOpenFonts) closeLeastUsed();
        open_[key] = {font, ++clock_};
    }

private:
    struct Entry {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    void closeLeastUsed() {
        auto oldest = std::min_element(open_.begin(), open_.end(),
                                       [](auto& a, auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        open_.erase(oldest);
    }
    std::map<Key, Entry> open_;
    std::uint64_t clock_ = 0;
};

}  // namespace

// Callers use the font at once and keep no pointer: a later call may close it.
TTF_Font* FontLibrary::font(const FontKey& key, int outline) {
    static FontCache fonts;
    if (!ttfReady()) return nullptr;
    auto k = std::make_tuple(key.family, std::clamp(key.pixelSize, 1, 1024), key.bold, std::clamp(outline, 0, 64));
    if (auto cached = fonts.find(k)) return *cached;
    std::string file = fileFor(key.family, key.bold);
    TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), std::get<1>(k));
    if (!f && !file.empty()) log::error("Font {0}: cannot open ({1})", file, TTF_GetError());
#ifdef __EMSCRIPTEN__
    // The browser's fonts are cut without hinting, and FreeType would hint each new glyph
    // itself (its auto-hinter: most of the cost of a new text), to no gain at a phone's density.
    if (f) TTF_SetFontHinting(f, TTF_HINTING_NONE);
#endif
    // An outlined face of its own: changing a face's outline throws away its glyphs.
    if (f && std::get<3>(k) > 0) TTF_SetFontOutline(f, std::get<3>(k));
    fonts.keep(k, f);
    return f;
}

float FontLibrary::width(const FontKey& key, std::string_view text) {
    if (text.empty()) return 0;
    // Shaping a line costs far more than a look-up, and labels are laid out again whenever
    // their box or text changes (a timer every frame): widths are kept, a bounded number.
    std::string entry = fmt::format("{0}\n{1}\n{2}\n", key.family, key.pixelSize, key.bold);
    entry.append(text);
    if (auto known = widths_.find(entry); known != widths_.end()) return known->second;
    TTF_Font* f = font(key);
    if (!f) return 0.55f * static_cast<float>(key.pixelSize) * static_cast<float>(text.size());
    int w = 0, h = 0;
    TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
    if (widths_.size() >= 8192) widths_.clear();
    widths_.emplace(std::move(entry), static_cast<float>(w));
    return static_cast<float>(w);
}

float FontLibrary::lineHeight(const FontKey& key) {
    TTF_Font* f = font(key);
    return f ? static_cast<float>(TTF_FontHeight(f)) : 1.2f * static_cast<float>(key.pixelSize);
}

namespace {
[[maybe_unused]] const bool installed = [] {
    setTextMetrics(&FontLibrary::instance());
    return true;
}();
}  // namespace

}  // namespace engine
