// The phone's motor from the browser (navigator.vibrate: Android's browsers have it, an
// iPhone's do not). The browser lets a page buzz only after the player has touched it.
#include <emscripten.h>

#include "engine/platform/browser/page.hpp"
#include "engine/platform/vibration.hpp"

namespace engine {
namespace {

EM_JS(int, pageCanVibrate, (), { return typeof navigator.vibrate === 'function' ? 1 : 0; });

EM_JS(void, vibratePage, (const int* pattern, int count), {
    navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
});

class BrowserVibration final : public Vibration {
public:
    bool available() const override { return pageCanVibrate() != 0; }
    void pulse(const std::vector<int>& pattern) override {
        if (pattern.empty() || !available()) return;
        vibratePage(pattern.data(), static_cast<int>(pattern.size()));
    }
};

}  // namespace

void useBrowserVibration(World& world) { setVibration(world, std::make_unique<BrowserVibration>()); }

}  // namespace engine
