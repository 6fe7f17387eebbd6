#pragma once
// Measuring text: the renderer provides real font metrics; without one, a rough estimate
// keeps layout working. Sizes are in logical pixels.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontKey {
    std::string family;  // empty: the game's own face
    int pixelSize = 48;
    bool bold = false;
    friend bool operator==(const FontKey&, const FontKey&) = default;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float width(const FontKey& font, std::string_view text) = 0;
    virtual float lineHeight(const FontKey& font) = 0;
};

TextMetrics& textMetrics();
// Replaces the metrics (the renderer installs its own); nullptr restores the estimate.
void setTextMetrics(TextMetrics* metrics);

struct TextLine {
    std::string text;
    float width = 0;
};

// Breaks text into lines at '\n' and, when wrapping, at spaces so no line is wider than
// maxWidth (a single word that does not fit is broken between characters).
std::vector<TextLine> layoutText(TextMetrics& metrics, const FontKey& font, std::string_view text,
                                 float maxWidth, bool wrap);

}  // namespace engine
