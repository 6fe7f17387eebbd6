#pragma once
// `brewmire-server --verify-child`: loads the game once and re-plays one replay after
// another as the server sends them on stdin, answering each with one JSON line on stdout
// (child_answer.hpp). Each replay gets its own CPU seconds; it ends at the end of stdin.
#include "server_options.hpp"

namespace server {

int RunVerifyChild(const ServerOptions& options);

}  // namespace server
