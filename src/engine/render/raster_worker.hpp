#pragma once
// Rasterising pictures off the frame thread, for the window: a picture seen for the first
// time (a new customer, a popup) would otherwise stall that frame for tens of milliseconds.
// The canvas asks, draws what it has meanwhile, and takes the rasters as they are done.
// Headless frames and screenshots stay synchronous. The browser build has no thread of its
// own: there the page's picture worker (web/raster/) rasterises the vector pictures.
#include "engine/render/pixels.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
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

    // False where nothing can rasterise beside the frame (a page without its picture
    // worker): the canvas rasterises in the frame.
    static bool available();

    RasterWorker();
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    // Queues a raster unless it is queued already.
    void request(const Key& key);
    bool pending(const Key& key) const;
    // The rasters finished since the last call. The page's worker hands over its answers
    // only up to about `pixels` (at least one): the rest wait there for a later call.
    std::vector<Done> takeDone(long pixels = kAll);
    static constexpr long kAll = -1;
    // One raster wanted now: waits for it while the worker is making it, or takes it off the
    // queue when not begun (nothing returned: the caller makes it itself).
    std::optional<Done> claim(const Key& key);

private:
    void run();
    // Moves what the page's worker finished into done_, up to about `pixels` of them (the
    // browser; elsewhere nothing).
    void collect(long pixels = kAll);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Key> jobs_;
    std::set<Key> pending_;
    std::vector<Done> done_;
#ifndef __EMSCRIPTEN__
    bool stopping_ = false;
    std::thread thread_;
#else
    std::map<int, Key> posted_;  // by the page's job number
    int nextJob_ = 1;
#endif
};

}  // namespace engine
