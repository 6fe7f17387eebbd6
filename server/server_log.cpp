#include "server_log.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace server {

void LogLine(const std::string& line) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    // One write per line, so lines of several threads do not interleave.
    std::fprintf(stderr, "%s %s\n", stamp, line.c_str());
}

}  // namespace server
