/*
 * Splits text into lines and measures them, using whichever metrics are current. layoutText cuts
 * at newlines and, when wrapping to a positive width, hands each paragraph to wrapParagraph, which
 * fills lines word by word and passes a word too wide for a line to breakLongWord. The estimate
 * answers until other metrics are installed through one shared pointer.
 */
#include "engine/render/text_metrics.hpp"

#include <algorithm>

namespace engine {
namespace {

// Counts every byte except UTF-8 continuation bytes (10xxxxxx), so the two bytes of "é" count as
// one.
std::size_t codepoints(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Without a font: an average glyph of a rounded face, so layout still has sensible sizes.
class EstimatedMetrics : public TextMetrics {
public:
    float width(const FontKey& f, std::string_view text) override {
        // Ten characters at 48 pixels measure 0.55 * 48 * 10 = 264.
        return 0.55f * static_cast<float>(f.pixelSize) * static_cast<float>(codepoints(text));
    }
    float lineHeight(const FontKey& f) override { return 1.2f * static_cast<float>(f.pixelSize); }
};

TextMetrics*& installed() {
    static TextMetrics* m = nullptr;
    return m;
}

// Length in bytes of the UTF-8 sequence starting at s[i].
std::size_t charLength(std::string_view s, std::size_t i) {
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

void breakLongWord(TextMetrics& m, const FontKey& f, std::string_view word, float maxWidth,
                   std::vector<TextLine>& out, std::string& line) {
    for (std::size_t i = 0; i < word.size();) {
        std::size_t n = charLength(word, i);
        std::string candidate = line + std::string(word.substr(i, n));
        // A line takes at least one character even if that alone is too wide; without the empty
        // check the loop would never advance.
        if (!line.empty() && m.width(f, candidate) > maxWidth) {
            out.push_back({line, m.width(f, line)});
            line.clear();
            // i stays put, so the same character is tried again on the empty line.
            continue;
        }
        line = std::move(candidate);
        i += n;
    }
}

void wrapParagraph(TextMetrics& m, const FontKey& f, std::string_view para, float maxWidth,
                   std::vector<TextLine>& out) {
    std::string line;
    std::size_t start = 0;
    while (start <= para.size()) {
        std::size_t end = para.find(' ', start);
        if (end == std::string_view::npos) end = para.size();
        std::string_view word = para.substr(start, end - start);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (m.width(f, candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            if (!line.empty()) out.push_back({line, m.width(f, line)});
            line.clear();
            // A broken word's tail stays in line, so the next word can follow it.
            if (m.width(f, word) <= maxWidth) line = std::string(word);
            else breakLongWord(m, f, word, maxWidth, out, line);
        }
        start = end + 1;
    }
    out.push_back({line, m.width(f, line)});
}

}  // namespace

TextMetrics& textMetrics() {
    static EstimatedMetrics estimate;
    return installed() ? *installed() : estimate;
}

// The pointer is not owned: the metrics must outlive their use or be replaced first.
void setTextMetrics(TextMetrics* metrics) { installed() = metrics; }

std::vector<TextLine> layoutText(TextMetrics& m, const FontKey& f, std::string_view text, float maxWidth,
                                 bool wrap) {
    std::vector<TextLine> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    // With <=, a trailing newline yields a last empty line: "a\n" gives "a" and "".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view para = text.substr(start, end - start);
        if (wrap && maxWidth > 0) wrapParagraph(m, f, para, maxWidth, out);
        else out.push_back({std::string(para), m.width(f, para)});
        start = end + 1;
    }
    return out;
}

}  // namespace engine
