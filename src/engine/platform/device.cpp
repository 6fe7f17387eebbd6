#include "engine/platform/device.hpp"

#include "engine/core/run_control.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/facility.hpp"
#include "engine/scene/world.hpp"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

class DesktopClock final : public DeviceClock {
public:
    LocalTime now() override {
        auto t = std::chrono::system_clock::now();
        std::time_t secs = std::chrono::system_clock::to_time_t(t);
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
        std::tm tm{};
        localtime_r(&secs, &tm);
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms)};
    }
};

class DesktopLifecycle final : public Lifecycle {
public:
    void quit() override { runControl::requestQuit(); }
    // The frame loop's end is the process's end here (main returns right after it), and
    // leaving through it closes the --audio-out recording, the frame times and the
    // screenshot, which an exit in the middle of a frame left empty or unwritten.
    void terminate() override {
        log::info("Terminating");
        runControl::requestQuit();
    }
};

// The world's clock, among its services.
struct ClockSlot {
    std::unique_ptr<DeviceClock> clock = std::make_unique<DesktopClock>();
};

}  // namespace

DeviceClock& deviceClock(World& world) {
    ClockSlot* slot = world.services().find<ClockSlot>();
    return *(slot ? slot : &world.services().emplace<ClockSlot>())->clock;
}

void setDeviceClock(World& world, std::unique_ptr<DeviceClock> c) {
    world.services().emplace<ClockSlot>().clock = c ? std::move(c) : std::make_unique<DesktopClock>();
}

Lifecycle& lifecycle(World& world) {
    return heldFacility<Lifecycle>(world, [] { return std::make_unique<DesktopLifecycle>(); });
}
void setLifecycle(World& world, std::unique_ptr<Lifecycle> l) { giveFacility(world, std::move(l)); }

}  // namespace engine
