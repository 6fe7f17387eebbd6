/*
 * Each pull renders into the caller's buffer, then the limiter, if there is one, rewrites it in
 * place, carrying its delay over between pulls.
 */
#include "engine/audio/master_chain.hpp"

#include "engine/audio/device.hpp"

namespace engine::audio_detail {

MasterChain::MasterChain(Device& device, std::optional<float> ceilingDb) : device_(device) {
    if (ceilingDb) limiter_.emplace(device.sampleRate(), *ceilingDb);
}

void MasterChain::pull(float* out, long frames) {
    if (frames <= 0) return;
    device_.render(out, static_cast<int>(frames));
    if (limiter_) limiter_->process(out, frames);
}

}  // namespace engine::audio_detail
