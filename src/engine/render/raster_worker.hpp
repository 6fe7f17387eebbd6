#pragma once
// Rasterising pictures off the frame thread, for the window: a picture seen for the first
// time (a new customer, a popup) would otherwise stall that frame for tens of milliseconds.
// The canvas asks, draws what it has meanwhile, and takes the rasters as they are done.
// Headless frames and screenshots stay synchronous; the browser build has no thread.
#include "engine/render/pixels.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {

class RasterWorker {
public:
    using Key = std::tuple<std::string, int, int>;  // file, width, height (0, 0: natural)
    struct Done {
        Key key;
        std::optional<Pixels> pixels;
    };

    // False where there are no threads (the browser): the canvas rasterises in the frame.
    static bool available();

    RasterWorker();
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    // Queues a raster unless it is queued already.
    void request(const Key& key);
    bool pending(const Key& key) const;
    // The rasters finished since the last call.
    std::vector<Done> takeDone();
    // One raster wanted now: waits for it while the worker is making it, or takes it off the
    // queue when not begun (nothing returned: the caller makes it itself).
    std::optional<Done> claim(const Key& key);

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Key> jobs_;
    std::set<Key> pending_;
    std::vector<Done> done_;
    bool stopping_ = false;
#ifndef __EMSCRIPTEN__
    std::thread thread_;
#endif
};

}  // namespace engine
