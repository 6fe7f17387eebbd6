// The verify child's cut-offs, with small stand-in programs in its place: one that waits,
// one that spins, one that crashes, one that is not there.
#include "child_verifier.hpp"
#include "server_process.hpp"

#include <sys/stat.h>

namespace {

using namespace server_test;
using server::Verdict;

TEST(ChildVerifier, CutsOffAndRejectsWhatDoesNotAnswer) {
    TempDir dir;
    struct Case { std::string name, script; Verdict::Kind kind; std::string says; };
    const std::vector<Case> cases = {
        {"waits", "exec sleep 30", Verdict::Kind::Rejected, "too long"},
        {"spins", "while :; do :; done", Verdict::Kind::Rejected, "too long"},
        {"crashes", "kill -SEGV $$", Verdict::Kind::Rejected, "stopped"},
        {"babbles", "cat > /dev/null; echo not json", Verdict::Kind::Rejected, "stopped"},
    };
    server::VerifyLimits limits;
    limits.maxCpuSeconds = 0.5;
    for (const auto& c : cases) {
        const auto program = dir / c.name;
        WriteFile(program, "#!/bin/sh\n" + c.script + "\n");
        chmod(program.c_str(), 0755);
        const auto started = std::chrono::steady_clock::now();
        const Verdict v = server::ChildVerifier(program.string(), limits).verify(std::string(200000, 'r'));
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(v.kind, c.kind) << c.name << ": " << v.reason;
        EXPECT_NE(v.reason.find(c.says), std::string::npos) << c.name << ": " << v.reason;
        EXPECT_LT(took, 10.0) << c.name;
    }
    const Verdict missing = server::ChildVerifier((dir / "not-there").string(), limits).verify("r");
    EXPECT_EQ(missing.kind, Verdict::Kind::Unavailable) << missing.reason;
}

}  // namespace
