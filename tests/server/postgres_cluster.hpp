#pragma once
// A throw-away PostgreSQL cluster from Debian's packages, on a Unix socket in a temporary
// folder (no TCP port). PostgreSQL refuses to run as root, so a root test runs it as the
// "postgres" user (or "nobody").
#include "server_process.hpp"

#include <pwd.h>

namespace server_test {

class PostgresCluster {
public:
    // Empty when this machine has no PostgreSQL server binaries (the caller skips).
    static std::string FindBin() {
        std::error_code ec;
        std::string best;
        for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", ec)) {
            if (fs::exists(entry.path() / "bin" / "pg_ctl") && entry.path().string() > best) best = entry.path().string();
        }
        return best.empty() ? best : best + "/bin";
    }

    explicit PostgresCluster(const TempDir& dir) : bin_(FindBin()), root_(dir / "pg") {
        fs::create_directories(root_ / "socket");
        runAs_ = RunAsUser();
        if (!runAs_.empty()) {
            const passwd* user = getpwnam(runAs_.c_str());
            fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
            for (const auto& p : {root_, root_ / "socket"}) chown(p.c_str(), user->pw_uid, user->pw_gid);
        }
        if (run({bin_ + "/initdb", "-D", (root_ / "data").string(), "-A", "trust", "-U", "brewmire", "-E", "UTF8", "-N"}) != 0)
            return;
        started_ = run({bin_ + "/pg_ctl", "-D", (root_ / "data").string(), "-w", "-l", (root_ / "log").string(),
                        "-o", "-c listen_addresses='' -c fsync=off -k " + (root_ / "socket").string() + " -p 5432", "start"}) == 0;
    }
    ~PostgresCluster() {
        if (started_) run({bin_ + "/pg_ctl", "-D", (root_ / "data").string(), "-w", "-m", "immediate", "stop"});
    }
    bool started() const { return started_; }
    std::string log() const { return ReadFile(root_ / "log") + ReadFile(root_ / "tool.err"); }
    std::string url() const {
        return "postgresql://brewmire@/postgres?host=" + (root_ / "socket").string() + "&port=5432";
    }

private:
    static std::string RunAsUser() {
        if (geteuid() != 0) return "";
        for (const char* name : {"postgres", "nobody"})
            if (getpwnam(name)) return name;
        return "";
    }
    int run(std::vector<std::string> args) {
        if (!runAs_.empty()) args.insert(args.begin(), {"/usr/sbin/runuser", "-u", runAs_, "--"});
        Process p(args, root_ / "tool.out", root_ / "tool.err");
        return p.wait(120);
    }

    std::string bin_;
    fs::path root_;
    std::string runAs_;
    bool started_ = false;
};

}  // namespace server_test
