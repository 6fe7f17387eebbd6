// The browser calls the frames: each animation frame runs one tick of the app. The save
// folder was read back from IndexedDB before main (web/storage.js). Nothing here blocks the page.
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>

#include "engine/platform/backend.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/browser/page.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/scene/world_setups.hpp"
#include "engine/ui/draw_order.hpp"
#include "engine/ui/hit_area.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {

constexpr const char* kDataDir = "/data";

// The save file and settings live in IndexedDB through this folder.
class BrowserDataFolder final : public DataFolder {
  public:
    std::filesystem::path path() override { return kDataDir; }
};

struct Host {
    std::unique_ptr<FrameLoop> app;
    bool started = false;
    bool ended = false;
    bool firstFrameShown = false;
    // The back gesture is a press of the back key, let go on the frame after the one that
    // saw it go down: frames left until then.
    int backRelease = 0;
    // What the latest frames cost (ms of the page's time inside the game), oldest first,
    // and how many frames have run (a slow page runs fewer than the game's fixed steps).
    std::deque<double> tickMs;
    std::uint64_t ticks = 0;
};

Host& host() {
    static Host h;
    return h;
}

// Whether the page is still fetching that file (the sounds arrive after the first frame).
EM_JS(int, fileOnTheWay, (const char* file), {
    return Module.brewmireOnTheWay && Module.brewmireOnTheWay.has(UTF8ToString(file)) ? 1 : 0;
});

// Whether a picture that scene may show is still on its way: the larger ones arrive after
// the first frame, and the first download holds all of the splash's and the menu's.
EM_JS(int, picturesOnTheWay, (const char* scene), {
    if (!Module.brewmireOnTheWay) return 0;
    if (Module.brewmireFirstScenes && Module.brewmireFirstScenes.includes(UTF8ToString(scene))) return 0;
    for (const f of Module.brewmireOnTheWay) if (/[.](svg|png)$/.test(f)) return 1;
    return 0;
});

// A scene to come waits on the current one until its pictures are there (the menu stays
// live meanwhile); said once a wait.
bool scenePicturesArrived(const std::string& scene) {
    static bool told = false;
    const bool arrived = picturesOnTheWay(scene.c_str()) == 0;
    if (!arrived && !told) log::info("The next scene waits for its pictures to arrive");
    told = !arrived;
    return arrived;
}

// Tells the page (index.html) how the game is doing: "first-frame", "ended", "failed".
EM_JS(void, tellPage, (const char* what), {
    if (Module.brewmireEvent) Module.brewmireEvent(UTF8ToString(what));
});

void frame() {
    Host& h = host();
    if (!h.started) {
        h.started = true;
        if (!h.app->start()) {
            h.ended = true;
            emscripten_cancel_main_loop();
            tellPage("failed");  // start() said why in the log
            return;
        }
        // A headless run draws nothing: its scenes never wait (nor does a seeded run on the network).
        if (!h.app->options().headless) h.app->world()->holdSceneLoadsUntil(scenePicturesArrived);
        return;
    }
    if (h.backRelease > 0 && --h.backRelease == 0) {
        for (Action a : {Action::Back, Action::Pause}) h.app->world()->input().pushAction(a, false);
    }
    // A headless run (?headless=1) shows nothing, so it takes as many fixed steps as fit in
    // most of a frame: a long seeded autoplay replays in seconds.
    const double until = emscripten_get_now() + (h.app->options().headless ? 12.0 : 0.0);
    do {
        const double began = emscripten_get_now();
        const bool more = h.app->tick();
        h.tickMs.push_back(emscripten_get_now() - began);
        ++h.ticks;
        if (h.tickMs.size() > 600) h.tickMs.pop_front();
        if (!more) {
            h.ended = true;
            h.app->finish();
            emscripten_cancel_main_loop();
            tellPage("ended");
            return;
        }
    } while (emscripten_get_now() < until);
    if (!h.firstFrameShown) {
        h.firstFrameShown = true;
        tellPage("first-frame");
    }
}

int hostApp(std::unique_ptr<FrameLoop> app) {
    host().app = std::move(app);
    setDataFolder(std::make_unique<BrowserDataFolder>());
    Resources::setOnTheWay([](const std::string& file) { return fileOnTheWay(file.c_str()) != 0; });
    // 0 fps: the browser's animation frames pace the loop; the call never returns.
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}

[[maybe_unused]] const bool registered = [] {
    setFrameHost(hostApp);
    // Every world the page runs shares and buzzes through the page, before anything asks.
    WorldSetups::add(-2000, [](World& w, const Options&) {
        useBrowserShare(w);
        useBrowserVibration(w);
    });
    return true;
}();

}  // namespace
}  // namespace engine

namespace {
engine::World* runningWorld() {
    engine::Host& h = engine::host();
    return h.started && !h.ended && h.app ? h.app->world() : nullptr;
}
}  // namespace

// The page is being left (hidden, closed or frozen): one frame runs now, so the game pauses
// and saves before the page goes dark (a hidden page gets no animation frames).
extern "C" EMSCRIPTEN_KEEPALIVE void brewmire_page_left() {
    engine::World* world = runningWorld();
    if (!world) return;
    world->input().pushBackgrounded();
    engine::frame();
}

// The page lost the player without being left (a phone turned sideways): the game pauses.
extern "C" EMSCRIPTEN_KEEPALIVE void brewmire_page_unfocused() {
    if (engine::World* world = runningWorld()) world->input().pushFocusLost();
}

// The browser's back gesture, as the back key of a phone: down now, up on the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void brewmire_back() {
    engine::World* world = runningWorld();
    if (!world) return;
    for (engine::Action a : {engine::Action::Back, engine::Action::Pause}) world->input().pushAction(a, true);
    engine::host().backRelease = 2;
}

// A look at the running game from the page (the browser test, a developer's console):
// the frame count, what the latest frames cost, what presses hit, and where the pressable
// things are now, in screen units (1080 x 1920, y up), with whether each is the topmost
// one at its centre.
extern "C" EMSCRIPTEN_KEEPALIVE const char* brewmire_inspect() {
    using namespace engine;
    static std::string out;
    World* world = host().app ? host().app->world() : nullptr;
    nlohmann::json j{{"running", world != nullptr && host().started}};
    if (world) {
        j["frame"] = world->frameCount();
        j["time"] = world->time();
        if (auto* ui = world->subsystem<UiSystem>()) {
            j["presses"] = ui->pressesDelivered();
            j["lastPressed"] = ui->lastPressedPath();
        }
        j["tickMs"] = host().tickMs;
        j["ticks"] = host().ticks;
        auto& areas = j["hitAreas"] = nlohmann::json::array();
        forEachInDrawOrder(*world, [&](SceneObject& obj, float opacity) {
            if (opacity <= 0) return;
            for (auto& c : obj.components()) {
                auto* h = dynamic_cast<HitArea*>(c.get());
                if (!h || !h->enabled) continue;
                Vec3 centre = obj.toWorld({h->localArea().center.x, h->localArea().center.y, 0});
                Vec2 at{centre.x, centre.y};
                areas.push_back({{"path", obj.path()}, {"x", at.x}, {"y", at.y},
                                 {"topmost", UiSystem::hitTest(*world, at) == h}});
            }
        });
    }
    out = j.dump();
    return out.c_str();
}
