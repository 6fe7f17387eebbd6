/*
 * Checks the score server's address and turns the setting into the start of a request's URL.
 * ServerBase() uses the parser only as a test and hands back the text as typed.
 */
#include "scores/server_address.hpp"

#include <charconv>

namespace scores {

std::optional<ServerAddress> ParseServerAddress(const std::string& text) {
    ServerAddress a;
    std::string rest;
    if (text.rfind("http://", 0) == 0) rest = text.substr(7);
    else if (text.rfind("https://", 0) == 0) {
        a.secure = true;
        a.port = 443;
        rest = text.substr(8);
    } else {
        return std::nullopt;
    }
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    const size_t colon = rest.rfind(':');
    a.host = rest.substr(0, colon);
    if (colon != std::string::npos) {
        const std::string port = rest.substr(colon + 1);
        int n = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), n);
        // The number must fill the whole port text, so "80/x", "80a" and an empty port are
        // refused.
        if (ec != std::errc() || end != port.data() + port.size() || n < 1 || n > 65535) return std::nullopt;
        a.port = n;
    }
    if (a.host.empty() || a.host.find_first_of("/?#@ ") != std::string::npos) return std::nullopt;
    return a;
}

std::optional<std::string> ServerBase(const std::string& setting) {
    if (setting.empty()) {
#ifdef __EMSCRIPTEN__
        return std::string();
#else
        return std::nullopt;
#endif
    }
    if (!ParseServerAddress(setting)) return std::nullopt;
    // Request paths start with '/', so a trailing one here would double it.
    return setting.back() == '/' ? setting.substr(0, setting.size() - 1) : setting;
}

}  // namespace scores
