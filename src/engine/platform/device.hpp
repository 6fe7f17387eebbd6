#pragma once
// Services of the device: local date and time (each world's own clock), and leaving the
// application. Each is an interface with the desktop implementation installed and a test
// one to swap in.
#include <memory>

namespace engine {

class World;

struct LocalTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual LocalTime now() = 0;
};

// For tests: always the time it was given.
class TestClock final : public DeviceClock {
public:
    explicit TestClock(LocalTime t = {}) : time(t) {}
    LocalTime now() override { return time; }
    LocalTime time;
};

// The world's clock: the desktop one unless the world was given another.
DeviceClock& deviceClock(World& world);
// Gives the world that clock (a test's fixed time); nullptr restores the desktop one.
void setDeviceClock(World& world, std::unique_ptr<DeviceClock> clock);

class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    // Asks the application to end after this frame.
    virtual void quit() = 0;
    // Ends the process: on the desktop with this frame, through the loop's orderly end.
    virtual void terminate() = 0;
};

// For tests: counts the calls and ends nothing.
class TestLifecycle final : public Lifecycle {
public:
    void quit() override { ++quits; }
    void terminate() override { ++terminations; }
    int quits = 0;
    int terminations = 0;
};

// The world's way to leave: the one it was given, else the desktop's (the run's orderly end).
Lifecycle& lifecycle(World& world);
// Null puts the desktop's back.
void setLifecycle(World& world, std::unique_ptr<Lifecycle> l);

}  // namespace engine
