#pragma once
// A light buzz of the device in the player's hand, where the program can reach a motor (a
// phone's browser); elsewhere it does nothing and says it cannot.
#include <memory>
#include <vector>

namespace engine {

class World;

class Vibration {
public:
    virtual ~Vibration() = default;
    // Whether this device can buzz at all (a desktop, or a browser without the API, cannot).
    virtual bool available() const { return false; }
    // Buzz, pause, buzz, ... in milliseconds.
    virtual void pulse(const std::vector<int>& pattern) { (void)pattern; }
};

// For tests: a device that can buzz and keeps every pattern asked of it.
class TestVibration final : public Vibration {
public:
    bool available() const override { return true; }
    void pulse(const std::vector<int>& pattern) override { pulses.push_back(pattern); }
    std::vector<std::vector<int>> pulses;
};

// The world's motor: the one it was given, else one that cannot buzz.
Vibration& vibration(World& world);
// Null puts back the device that cannot buzz.
void setVibration(World& world, std::unique_ptr<Vibration> v);

}  // namespace engine
