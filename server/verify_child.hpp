#pragma once
// `brewmire-server --verify-child`: re-plays the replay on stdin with the game itself and
// prints one JSON line, {"result": "accepted"|"rejected"|"unavailable", ...}.
#include "server_options.hpp"

namespace server {

int RunVerifyChild(const ServerOptions& options);

}  // namespace server
