/*
 * Reads SVG as plain text with regular expressions and substring searches, not with an XML parser,
 * and returns its findings as messages. lintSvg first finds the opening svg tag, then checks its
 * viewBox and size, then searches the whole text for unsupported features and finally checks the
 * gradients. declaredSize also works alone, and gives an empty size when either side has no usable
 * number.
 */
#include "svg_lint.hpp"

#include <regex>

namespace art {
namespace {

// Features nanosvg ignores or mis-draws, with the reason shown to the artist.
const std::vector<std::pair<std::string, std::string>> kForbidden = {
    {"<text", "text is drawn by the game, not the sprite"},
    {"<filter", "filters are not rendered"},
    {"filter=", "filters are not rendered"},
    {"<mask", "masks are not rendered"},
    {"mask=", "masks are not rendered"},
    {"<clipPath", "clip paths are not rendered"},
    {"clip-path", "clip paths are not rendered"},
    {"<style", "stylesheets are not read; use attributes"},
    {"class=", "classes need a stylesheet; use attributes"},
    {"href", "external or shared references are not followed"},
    {"<image", "embedded images are not rendered"},
    {"<use", "<use> is not supported; repeat the shape"},
    {"<symbol", "<symbol> is not supported"},
    {"<pattern", "patterns are not supported"},
};

std::string attr(const std::string& tag, const std::string& name) {
    // The leading whitespace makes the name match whole, so asking for width does not find
    // stroke-width. Only double-quoted values count, and a missing attribute looks the same as an
    // empty one.
    std::regex re("\\s" + name + "=\"([^\"]*)\"");
    std::smatch m;
    if (!std::regex_search(tag, m, re)) return {};
    return m[1];
}

// Bare fractions in bounding-box gradients are read as pixels by nanosvg.
void lintGradients(const std::string& text, std::vector<std::string>& out) {
    std::regex tagRe("<(linear|radial)Gradient\\b[^>]*>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tagRe);
         it != std::sregex_iterator(); ++it) {
        std::string tag = it->str();
        std::string id = attr(tag, "id");
        if (attr(tag, "gradientUnits") == "userSpaceOnUse") continue;
        // x2="1" is reported, x2="100%" is not; absent coordinates come back empty and are
        // skipped.
        for (const char* c : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
            std::string v = attr(tag, c);
            if (!v.empty() && v.find('%') == std::string::npos)
                out.push_back("gradient '" + id + "' coordinate " + c + "=\"" + v +
                              "\" needs % or userSpaceOnUse");
        }
    }
}

}  // namespace

SvgSize declaredSize(const std::string& text) {
    std::smatch m;
    std::regex svgRe("<svg\\b[^>]*>");
    if (!std::regex_search(text, m, svgRe)) return {};
    std::string tag = m.str();
    SvgSize s;
    try {
        // stoi takes the leading digits, so 64px gives 64; a missing attribute makes it throw,
        // which ends in the empty size.
        s.width = std::stoi(attr(tag, "width"));
        s.height = std::stoi(attr(tag, "height"));
    } catch (...) {
        return {};
    }
    return s;
}

std::vector<std::string> lintSvg(const std::string& text) {
    std::vector<std::string> out;
    std::smatch m;
    std::regex svgRe("<svg\\b[^>]*>");
    if (!std::regex_search(text, m, svgRe)) return {"no <svg> element"};
    std::string tag = m.str();
    if (attr(tag, "viewBox").empty()) out.push_back("no viewBox");
    SvgSize size = declaredSize(text);
    if (size.width <= 0 || size.height <= 0) out.push_back("width/height missing or not pixels");
    // One message for each entry however often it occurs; any occurrence counts, even inside an
    // XML comment.
    for (const auto& [needle, why] : kForbidden)
        if (text.find(needle) != std::string::npos) out.push_back(needle + ": " + why);
    lintGradients(text, out);
    return out;
}

}  // namespace art
