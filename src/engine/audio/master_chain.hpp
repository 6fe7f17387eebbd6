#pragma once
// The master chain (the one way from the mix to an ear).
#include <optional>

#include "engine/audio/master_bus.hpp"

namespace engine::audio_detail {

class Device;

// The one way from the mix to an ear: the speakers and a recording both take their sound
// from here (the device's mix at its levels, then the limiter), so a recording holds what
// the speakers played. Tests that measure sounds as they are mix without the limiter.
class MasterChain {
  public:
    // ceilingDb: the limiter's, or none when the sound is measured as it is.
    MasterChain(Device& device, std::optional<float> ceilingDb);
    // Mixes the next `frames` stereo frames into out (2 floats each).
    void pull(float* out, long frames);

  private:
    Device& device_;
    std::optional<PeakLimiter> limiter_;
};

}  // namespace engine::audio_detail
