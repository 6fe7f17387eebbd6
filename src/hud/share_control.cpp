#include "hud/share_control.hpp"

#include <fmt/format.h>

#include "engine/platform/device.hpp"
#include "engine/platform/share.hpp"

void ShareControl::Request(std::uint64_t frame) {
    sharePending = true;
    shareRequestFrame = frame;
}

void ShareControl::Update(std::uint64_t frame) {
    if (sharePending && frame > shareRequestFrame) shareNow();
}

void ShareControl::shareNow() {
    sharePending = false;
    const int ms = engine::deviceClock().now().millisecond;
    engine::share().shareScreenshot(fmt::format("brewmire-{0}", ms),
                                    fmt::format("{0} {1}", kShareMessage, shareLink), kShareSubject);
}
