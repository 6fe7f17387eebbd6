#include "engine/audio/decode_ahead.hpp"

#include <deque>

namespace engine::audio {
namespace {

std::deque<std::function<bool()>>& queue() {
    static std::deque<std::function<bool()>> q;
    return q;
}

}  // namespace

void decodeLater(std::function<bool()> job) { queue().push_back(std::move(job)); }

void decodeNextQueued() {
    auto& q = queue();
    while (!q.empty()) {
        auto job = std::move(q.front());
        q.pop_front();
        if (job()) return;
    }
}

void clearDecodeQueue() { queue().clear(); }

}  // namespace engine::audio
