#pragma once
// Verifies each replay in a child process of this same program (`--verify-child`), because
// the game keeps its state in process-wide objects and plays one game per process. The
// child gets the replay on stdin, CPU, memory and wall-clock limits, and dies with us.
#include "verdict.hpp"

#include <string>

namespace server {

class ChildVerifier : public Verifier {
public:
    ChildVerifier(std::string program, VerifyLimits limits);
    Verdict verify(const std::string& replay) override;

private:
    std::string program_;
    VerifyLimits limits_;
};

// What a finished child said, turned into a verdict (exit status as from waitpid).
Verdict VerdictFromChild(int status, const std::string& output, bool timedOut);

}  // namespace server
