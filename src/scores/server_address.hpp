#pragma once
// The score server's address as the player sets it: "http://host[:port]" or "https://...".
#include <optional>
#include <string>

namespace scores {

struct ServerAddress {
    bool secure = false;
    std::string host;
    int port = 80;
};

std::optional<ServerAddress> ParseServerAddress(const std::string& text);
// What request paths are put after: the setting itself (no trailing '/') when valid; for an
// empty setting, "" in the browser (the page's own server: plain paths). None on the desktop
// without a setting, or for an invalid one: nothing is posted.
std::optional<std::string> ServerBase(const std::string& setting);

}  // namespace scores
