#pragma once
// The tables, written once for both databases where their SQL agrees.
#include <string>
#include <vector>

namespace server {

// CREATE statements for a fresh or existing database (each IF NOT EXISTS).
std::vector<std::string> SchemaStatements(bool postgres);
// Takes the oldest queued job: $1 the worker, $2 now (Unix seconds).
std::string ClaimStatement(bool postgres);

}  // namespace server
