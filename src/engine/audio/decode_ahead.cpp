/*
 * Runs queued decode jobs in the order they came, stopping after the first that reports real
 * decoding.
 */
#include "engine/audio/decode_ahead.hpp"

#include <deque>

namespace engine::audio {
namespace {

std::deque<DecodeJob>& queue() {
    static std::deque<DecodeJob> q;
    return q;
}

}  // namespace

void decodeLater(DecodeJob job) { queue().push_back(std::move(job)); }

void decodeNextQueued(Audio& by) {
    auto& q = queue();
    while (!q.empty()) {
        // Taken off before it runs, so a job may itself change the queue.
        auto job = std::move(q.front());
        q.pop_front();
        if (job(by)) return;
    }
}

void clearDecodeQueue() { queue().clear(); }

}  // namespace engine::audio
