#include "engine/render/raster_worker.hpp"

namespace engine {

#ifdef __EMSCRIPTEN__
bool RasterWorker::available() { return false; }
RasterWorker::RasterWorker() = default;
RasterWorker::~RasterWorker() = default;
void RasterWorker::run() {}
#else
bool RasterWorker::available() { return true; }

RasterWorker::RasterWorker() : thread_([this] { run(); }) {}

RasterWorker::~RasterWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void RasterWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Key key = jobs_.front();
        jobs_.pop_front();
        lock.unlock();
        auto px = decodeImageFile(std::get<0>(key), std::get<1>(key), std::get<2>(key));
        lock.lock();
        done_.push_back({std::move(key), std::move(px)});
        finished_.notify_all();
    }
}
#endif

void RasterWorker::request(const Key& key) {
    {
        std::lock_guard lock(mutex_);
        if (!pending_.insert(key).second) return;
        jobs_.push_back(key);
    }
    wake_.notify_one();
}

bool RasterWorker::pending(const Key& key) const {
    std::lock_guard lock(mutex_);
    return pending_.count(key) > 0;
}

std::vector<RasterWorker::Done> RasterWorker::takeDone() {
    std::lock_guard lock(mutex_);
    std::vector<Done> out = std::move(done_);
    done_.clear();
    for (auto& d : out) pending_.erase(d.key);
    return out;
}

std::optional<RasterWorker::Done> RasterWorker::claim(const Key& key) {
    std::unique_lock lock(mutex_);
    if (auto queued = std::find(jobs_.begin(), jobs_.end(), key); queued != jobs_.end()) {
        jobs_.erase(queued);
        pending_.erase(key);
        return std::nullopt;
    }
    auto finished = [&] { return std::find_if(done_.begin(), done_.end(), [&](const Done& d) { return d.key == key; }); };
    finished_.wait(lock, [&] { return stopping_ || !pending_.count(key) || finished() != done_.end(); });
    auto it = finished();
    if (it == done_.end()) return std::nullopt;
    Done out = std::move(*it);
    done_.erase(it);
    pending_.erase(key);
    return out;
}

}  // namespace engine
