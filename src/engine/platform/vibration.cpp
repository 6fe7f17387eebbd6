#include "engine/platform/vibration.hpp"

namespace engine {
namespace {

std::unique_ptr<Vibration>& current() {
    static std::unique_ptr<Vibration> v = std::make_unique<Vibration>();
    return v;
}

}  // namespace

Vibration& vibration() { return *current(); }

void setVibration(std::unique_ptr<Vibration> v) { current() = v ? std::move(v) : std::make_unique<Vibration>(); }

}  // namespace engine
