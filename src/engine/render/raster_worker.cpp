#include "engine/render/raster_worker.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {

EM_JS(int, pageRasteriser, (), { return Module.brewmireRaster ? 1 : 0; });
// Hands the page's worker a vector picture to draw at width x height.
EM_JS(void, pagePost, (int job, const char* file, int width, int height), {
    Module.brewmireRaster.post(job, UTF8ToString(file), width, height);
});
// The size of the next job the worker finished, without taking it; 0 when none has.
EM_JS(int, pageNextPixels, (), { return Module.brewmireRaster.nextPixels(); });
// The next job the worker finished: its number, its size (0 x 0: it could not be drawn;
// -1: the worker is gone, draw it here); 0 when none has.
EM_JS(int, pageNextDone, (int* width, int* height), {
    const done = Module.brewmireRaster.next();
    if (!done) return 0;
    HEAP32[width >> 2] = done.width;
    HEAP32[height >> 2] = done.height;
    return done.job;
});
// The RGBA rows of the job pageNextDone last gave, copied to `into`.
EM_JS(void, pageTakePixels, (std::uint8_t* into), { HEAPU8.set(Module.brewmireRaster.pixels(), into); });

// The rows of the answer pageNextDone gave, copied in whole (a vector's resize would first
// clear every byte, one at a time).
std::optional<Pixels> takePixels(int width, int height) {
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    std::unique_ptr<std::uint8_t, decltype(&std::free)> rows(static_cast<std::uint8_t*>(std::malloc(bytes)), std::free);
    if (!rows) return std::nullopt;
    pageTakePixels(rows.get());
    Pixels px;
    px.width = width, px.height = height;
    px.rgba.assign(rows.get(), rows.get() + bytes);
    return px;
}

}  // namespace

bool RasterWorker::available() { return pageRasteriser() != 0; }
RasterWorker::RasterWorker() = default;
RasterWorker::~RasterWorker() = default;
void RasterWorker::run() {}

void RasterWorker::request(const Key& key) {
    if (!pending_.insert(key).second) return;
    const auto& [file, width, height] = key;
    auto asked = decodeRequest(file, width, height);
    // A PNG (decoded quickly) and a picture that will not be drawn are answered at once.
    if (!asked || !isVectorFile(file)) {
        done_.push_back({key, asked ? decodeImageFile(file, width, height) : std::nullopt});
        return;
    }
    posted_.emplace(nextJob_, key);
    pagePost(nextJob_++, file.c_str(), asked->first, asked->second);
}

void RasterWorker::collect(long pixels) {
    int width = 0, height = 0;
    for (long taken = 0;; ) {
        // Copying a large answer in costs a frame milliseconds: a burst is spread over frames.
        if (pixels != kAll && taken > 0 && taken + pageNextPixels() > pixels) return;
        const int job = pageNextDone(&width, &height);
        if (!job) return;
        if (width > 0 && height > 0) taken += static_cast<long>(width) * height;
        auto posted = posted_.find(job);
        if (posted == posted_.end()) continue;
        Done done{posted->second, std::nullopt};
        posted_.erase(posted);
        if (width > 0 && height > 0) done.pixels = takePixels(width, height);
        // The worker is gone (or there was no room for its answer): drawn here.
        if (width < 0 || (width > 0 && !done.pixels))
            done.pixels = decodeImageFile(std::get<0>(done.key), std::get<1>(done.key), std::get<2>(done.key));
        done_.push_back(std::move(done));
    }
}

// The page's worker cannot be waited for: one not finished yet is made by the caller, and
// its late raster is dropped by the canvas.
std::optional<RasterWorker::Done> RasterWorker::claim(const Key& key) {
    collect();
    auto it = std::find_if(done_.begin(), done_.end(), [&](const Done& d) { return d.key == key; });
    if (it == done_.end()) return std::nullopt;
    Done out = std::move(*it);
    done_.erase(it);
    pending_.erase(key);
    return out;
}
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

void RasterWorker::collect(long) {}

void RasterWorker::request(const Key& key) {
    {
        std::lock_guard lock(mutex_);
        if (!pending_.insert(key).second) return;
        jobs_.push_back(key);
    }
    wake_.notify_one();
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
#endif

bool RasterWorker::pending(const Key& key) const {
    std::lock_guard lock(mutex_);
    return pending_.count(key) > 0;
}

std::vector<RasterWorker::Done> RasterWorker::takeDone(long pixels) {
    collect(pixels);
    std::lock_guard lock(mutex_);
    std::vector<Done> out = std::move(done_);
    done_.clear();
    for (auto& d : out) pending_.erase(d.key);
    return out;
}

}  // namespace engine
