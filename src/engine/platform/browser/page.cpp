/*
 * Measures the page's canvas, rounded to whole pixels and at least 1 each way, or answers 540 by
 * 960 when measuring fails.
 */
#include "engine/platform/browser/page.hpp"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::pair<int, int> browserCanvasSize() {
    double w = 0, h = 0;
    if (emscripten_get_element_css_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS) return {540, 960};
    return {std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h)))};
}

}  // namespace engine
