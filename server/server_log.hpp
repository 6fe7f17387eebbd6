#pragma once
// One line per event on stderr, with the UTC time. Never given a secret: replays, tokens and
// database passwords are not logged.
#include <fmt/format.h>

#include <string>

namespace server {

void LogLine(const std::string& line);

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    LogLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace server
