/*
 * Holds a share request until a later frame, then captures the screen with the share picture up.
 * Request only notes the frame; Update, called each frame, does the work once that frame has
 * passed.
 */
#include "hud/share_control.hpp"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/platform/device.hpp"
#include "engine/platform/share.hpp"
#include "engine/scene/world.hpp"
#include "hud/notification_in_game_script.hpp"

namespace {
// Above the game-over card and its achievement cards.
constexpr int kBannerOrder = 1200;
}  // namespace

void ShareControl::Request(std::uint64_t frame) {
    sharePending = true;
    shareRequestFrame = frame;
}

void ShareControl::Update(engine::World& world, std::uint64_t frame) {
    // Strictly later: a request made in frame 10 is still held by an Update in frame 10 and goes
    // out in frame 11.
    if (sharePending && frame > shareRequestFrame) shareNow(world);
}

std::string ShareControl::SavedLine(const std::string& file, const std::string& home) {
    std::string shown = file;
    // The slash after home keeps whole folder names apart: with home "/home/me", "/home/me/a.png"
    // becomes "~/a.png", while "/home/media/a.png" stays as it is.
    if (!home.empty() && home != "/" && file.rfind(home + "/", 0) == 0) shown = "~" + file.substr(home.size());
    return "Saved to " + shown;
}

// The share picture is up only while the share captures the frame, within this one step.
void ShareControl::shareNow(engine::World& world) {
    // Cleared first, so one request gives one share.
    sharePending = false;
    const int ms = engine::deviceClock(world).now().millisecond;
    engine::SceneObject* holder = world.find("Share Picture");
    SharePresenter* picture = holder ? holder->get<SharePresenter>() : nullptr;
    if (picture) picture->present(true);
    engine::share(world).shareScreenshot(fmt::format("brewmire-{0}", ms),
                                    fmt::format("{0} {1}", kShareMessage, shareLink), kShareSubject);
    if (picture) picture->present(false);
    const std::string saved = engine::share(world).savedTo();
    if (saved.empty()) return;
    if (NotificationInGameScript* banner = NotificationInGameScript::Create(world)) {
        const char* home = std::getenv("HOME");
        // getenv gives null when HOME is unset, and a std::string must not be built from null; the
        // empty string makes SavedLine show the full path.
        if (banner->text) banner->text->setText(SavedLine(saved, home ? home : ""));
        banner->object().sortOrder = kBannerOrder;
        banner->hideAfter = 3.5f;
    }
}
