#include "schema.hpp"

namespace server {

std::vector<std::string> SchemaStatements(bool postgres) {
    const std::string id = postgres ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY";
    const std::string blob = postgres ? "BYTEA" : "BLOB";
    const std::string integer = postgres ? "BIGINT" : "INTEGER";
    return {
        // A submitted replay: queued, taken by a verifier, then judged (its bytes move to the run).
        "CREATE TABLE IF NOT EXISTS jobs (id " + id + ", digest TEXT NOT NULL UNIQUE, name TEXT NOT NULL, "
            "replay " + blob + ", state TEXT NOT NULL, claimed_by TEXT, claimed_at " + integer + ", "
            "reason TEXT, orders INTEGER, daily TEXT, created_at " + integer + " NOT NULL)",
        "CREATE INDEX IF NOT EXISTS jobs_waiting ON jobs (id) WHERE state = 'queued'",
        "CREATE INDEX IF NOT EXISTS jobs_taken ON jobs (claimed_at) WHERE state = 'running'",
        // A verified run, with the replay that proves it.
        "CREATE TABLE IF NOT EXISTS runs (id " + id + ", job_id " + integer + " NOT NULL UNIQUE, "
            "name TEXT NOT NULL, orders INTEGER NOT NULL, daily TEXT, played_on TEXT NOT NULL, "
            "accepted_at " + integer + " NOT NULL, replay " + blob + " NOT NULL)",
        // One scored daily run per player and date, whatever races.
        "CREATE UNIQUE INDEX IF NOT EXISTS runs_daily_player ON runs (daily, name) WHERE daily IS NOT NULL",
        "CREATE INDEX IF NOT EXISTS runs_daily_board ON runs (daily, orders DESC, id) WHERE daily IS NOT NULL",
        "CREATE INDEX IF NOT EXISTS runs_player ON runs (name, orders DESC, id)",
        // Each player's best run: the all-time board.
        "CREATE TABLE IF NOT EXISTS bests (name TEXT PRIMARY KEY, orders INTEGER NOT NULL, "
            "run_id " + integer + " NOT NULL, played_on TEXT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS bests_board ON bests (orders DESC, run_id)",
    };
}

std::string ClaimStatement(bool postgres) {
    // PostgreSQL: workers in other processes skip the rows another worker holds.
    const std::string lock = postgres ? " FOR UPDATE SKIP LOCKED" : "";
    return "UPDATE jobs SET state = 'running', claimed_by = $1, claimed_at = $2 WHERE id = "
           "(SELECT id FROM jobs WHERE state = 'queued' ORDER BY id LIMIT 1" + lock + ") "
           "RETURNING id, name, replay";
}

}  // namespace server
