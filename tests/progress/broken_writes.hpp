#pragma once
// Every step of writing a file, each broken as a full or failing disk breaks it. The save and
// the options are written the same way, and neither may cost the file already on disk.
#include <cerrno>
#include <functional>
#include <vector>

#include "progress/save_file.hpp"

namespace brokenwrites {

using Ops = saveFile::FileOps;

inline int failWith(int err) {
    errno = err;
    return -1;
}

struct Step {
    const char* step;
    std::function<void(Ops&)> breakIt;
};

inline std::vector<Step> everyStep() {
    return {
        {"create", [](Ops& o) { o.create = [](const char*) { return failWith(ENOSPC); }; }},
        {"write midway",
         [](Ops& o) {
             o.write = [first = true](int fd, const void* data, std::size_t size) mutable -> ssize_t {
                 if (!first) return failWith(ENOSPC);
                 first = false;
                 return Ops::system().write(fd, data, size / 2);
             };
         }},
        {"write makes no progress", [](Ops& o) { o.write = [](int, const void*, std::size_t) { return ssize_t{0}; }; }},
        {"flush", [](Ops& o) { o.sync = [](int) { return failWith(EIO); }; }},
        {"close",
         [](Ops& o) {
             o.close = [](int fd) {
                 Ops::system().close(fd);
                 return failWith(EIO);
             };
         }},
        {"replace", [](Ops& o) { o.rename = [](const char*, const char*) { return failWith(EXDEV); }; }},
    };
}

}  // namespace brokenwrites
