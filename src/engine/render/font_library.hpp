#pragma once
// Fonts by family through fontconfig, checked (fontconfig always answers something), with
// the game's own rounded face first and DejaVu as the fallback. Also the real text metrics.
#include "engine/render/text_metrics.hpp"

#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary : public TextMetrics {
public:
    static FontLibrary& instance();
    static constexpr const char* kDefaultFamily = "Comfortaa";

    // A font of the family at a pixel size, its glyphs outlined by `outline` pixels; null
    // (after one log line per family) when none.
    TTF_Font* font(const FontKey& key, int outline = 0);
    // The file serving a family, as resolved (empty when nothing was found).
    std::string fileFor(const std::string& family, bool bold);
    // The family a key ends up with ("DejaVu Sans" when the wanted one is missing).
    std::string resolvedFamily(const std::string& family, bool bold);

    float width(const FontKey& font, std::string_view text) override;
    float lineHeight(const FontKey& font) override;

private:
    FontLibrary() = default;
    std::unordered_map<std::string, float> widths_;
};

}  // namespace engine
