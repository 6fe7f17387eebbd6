#include "child_verifier.hpp"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

struct Pipe {
    int read = -1, write = -1;
    // A socket pair rather than a pipe for stdin: writing to a child that died is an error
    // there (MSG_NOSIGNAL), not a SIGPIPE to the whole server.
    bool open(bool socket) {
        int fds[2];
        if (socket ? socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0 : pipe2(fds, O_CLOEXEC) != 0)
            return false;
        read = fds[0];
        write = fds[1];
        return true;
    }
    void close() {
        if (read >= 0) ::close(read);
        if (write >= 0) ::close(write);
        read = write = -1;
    }
};

// In the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void ExecChild(const std::vector<char*>& argv, Pipe in, Pipe out, const VerifyLimits& limits) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    dup2(in.read, 0);
    dup2(out.write, 1);
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, 2);
    const rlim_t cpu = static_cast<rlim_t>(std::ceil(limits.maxCpuSeconds));
    rlimit cpuLimit{cpu, cpu + 1};
    setrlimit(RLIMIT_CPU, &cpuLimit);
#if !defined(__SANITIZE_ADDRESS__)
    // (AddressSanitizer reserves far more address space than it uses.)
    rlimit memory{static_cast<rlim_t>(limits.maxMemoryBytes), static_cast<rlim_t>(limits.maxMemoryBytes)};
    setrlimit(RLIMIT_AS, &memory);
#endif
    execv(argv[0], argv.data());
    _exit(127);
}

// Feeds the replay to the child and reads its answer until it closes stdout or the deadline
// passes (false). Both at once: a child that stops reading must not stall us.
bool Exchange(int in, int out, const std::string& data, Clock::time_point deadline, std::string& answer) {
    struct Closer {
        int& fd;
        ~Closer() { if (fd >= 0) ::close(fd); }
    } closeIn{in};
    fcntl(in, F_SETFL, fcntl(in, F_GETFL) | O_NONBLOCK);
    size_t written = 0;
    char buffer[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd p[2] = {{out, POLLIN, 0}, {in, POLLOUT, 0}};
        const nfds_t count = in >= 0 ? 2 : 1;
        const int ready = poll(p, count, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        if (count == 2 && (p[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = ::send(in, data.data() + written, data.size() - written, MSG_NOSIGNAL);
            if (n > 0) written += static_cast<size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == data.size()) {
                ::close(in);
                in = -1;
            }
        }
        if (!(p[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const ssize_t n = ::read(out, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
        // A verdict is one short line; more is not an answer.
        if (answer.size() < 64 * 1024) answer.append(buffer, static_cast<size_t>(n));
    }
}

}  // namespace

ChildVerifier::ChildVerifier(std::string program, VerifyLimits limits)
    : program_(std::move(program)), limits_(limits) {}

Verdict ChildVerifier::verify(const std::string& replay) {
    std::string steps = std::to_string(limits_.maxSteps), seconds = std::to_string(limits_.maxCpuSeconds);
    std::vector<char*> argv = {program_.data(), const_cast<char*>("--verify-child"),
                               const_cast<char*>("--max-steps"), steps.data(),
                               const_cast<char*>("--max-seconds"), seconds.data(), nullptr};
    Pipe in, out;
    if (!in.open(true) || !out.open(false)) {
        in.close();
        return Verdict::unavailable("no pipe for the verifier");
    }
    const pid_t pid = fork();
    if (pid < 0) {
        in.close();
        out.close();
        return Verdict::unavailable("could not start the verifier");
    }
    if (pid == 0) ExecChild(argv, in, out, limits_);
    ::close(in.read);
    ::close(out.write);
    // Wall-clock backstop: the CPU limit is the real cut-off, this catches a child that waits.
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(limits_.maxCpuSeconds * 3 + 2));
    std::string output;
    const bool inTime = Exchange(in.write, out.read, replay, deadline, output);
    ::close(out.read);
    if (!inTime) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return VerdictFromChild(status, output, !inTime);
}

Verdict VerdictFromChild(int status, const std::string& output, bool timedOut) {
    if (timedOut) return Verdict::rejected("the replay ran too long to verify");
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        if (sig == SIGXCPU || sig == SIGKILL) return Verdict::rejected("the replay ran too long to verify");
        return Verdict::rejected("the game stopped while re-playing this replay");
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return Verdict::unavailable("the verifier would not start");
    auto answer = nlohmann::json::parse(output, nullptr, false);
    if (!answer.is_object() || !answer.contains("result")) {
        return Verdict::rejected("the game stopped while re-playing this replay");
    }
    const std::string result = answer.value("result", "");
    if (result == "accepted") {
        std::optional<std::string> daily;
        if (answer.contains("daily") && answer["daily"].is_string()) daily = answer["daily"].get<std::string>();
        return Verdict::accepted(answer.value("ordersCompleted", 0), daily);
    }
    const std::string reason = answer.value("reason", "the replay did not verify");
    if (result == "rejected") return Verdict::rejected(reason);
    return Verdict::unavailable(reason);
}

}  // namespace server
