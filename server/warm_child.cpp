#include "warm_child.hpp"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace server {
namespace {

// A verdict is one short line; more is not an answer.
constexpr size_t kMaxAnswerBytes = 64 * 1024;

struct Fds {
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
[[noreturn]] void ExecChild(const std::vector<char*>& argv, Fds in, Fds out, const VerifyLimits& limits, pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    dup2(in.read, 0);
    dup2(out.write, 1);
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, 2);
    // A long-lived child must not hold the server's sockets (a client's connection, the
    // listening port) open after the server let them go.
    close_range(3, ~0U, 0);
    // The first replay's CPU seconds; the child moves the soft limit on before each next one.
    rlimit cpu{};
    getrlimit(RLIMIT_CPU, &cpu);
    cpu.rlim_cur = static_cast<rlim_t>(std::ceil(limits.maxCpuSeconds));
    if (cpu.rlim_max != RLIM_INFINITY && cpu.rlim_cur > cpu.rlim_max) cpu.rlim_cur = cpu.rlim_max;
    setrlimit(RLIMIT_CPU, &cpu);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
#if !defined(__SANITIZE_ADDRESS__)
    // (AddressSanitizer reserves far more address space than it uses.)
    rlimit memory{static_cast<rlim_t>(limits.maxMemoryBytes), static_cast<rlim_t>(limits.maxMemoryBytes)};
    setrlimit(RLIMIT_AS, &memory);
#endif
    execv(argv[0], argv.data());
    _exit(127);
}

int MillisecondsLeft(WarmChild::Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - WarmChild::Clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

}  // namespace

std::unique_ptr<WarmChild> WarmChild::start(const std::vector<std::string>& args, const VerifyLimits& limits) {
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    Fds in, out;
    if (!in.open(true) || !out.open(false)) {
        in.close();
        return nullptr;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        in.close();
        out.close();
        return nullptr;
    }
    if (pid == 0) ExecChild(argv, in, out, limits, parent);
    ::close(in.read);
    ::close(out.write);
    fcntl(in.write, F_SETFL, fcntl(in.write, F_GETFL) | O_NONBLOCK);
    return std::unique_ptr<WarmChild>(new WarmChild(pid, in.write, out.read));
}

WarmChild::~WarmChild() {
    if (!reaped_) end(Clock::now(), true);
}

bool WarmChild::waiting() const {
    pollfd p{out_, POLLIN, 0};
    return !reaped_ && poll(&p, 1, 0) == 0;
}

void WarmChild::closeFds() {
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
    in_ = out_ = -1;
}

// Writes and reads at once: a child that stops reading must not stall us.
WarmChild::Reply WarmChild::ask(const std::string& request, Clock::time_point deadline) {
    Reply reply;
    size_t written = 0;
    bool refused = false;
    char buffer[4096];
    while (true) {
        const int left = MillisecondsLeft(deadline);
        if (left <= 0) return reply.timedOut = true, reply;
        const bool writing = written < request.size();
        pollfd p[2] = {{out_, POLLIN, 0}, {in_, POLLOUT, 0}};
        const int ready = poll(p, writing ? 2 : 1, left);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return reply;
        if (ready == 0) return reply.timedOut = true, reply;
        if (writing && (p[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = ::send(in_, request.data() + written, request.size() - written, MSG_NOSIGNAL);
            if (n > 0) written += static_cast<size_t>(n);
            // It stopped reading for good: what it says (or how it ended) tells why.
            if (n < 0 && errno != EAGAIN && errno != EINTR) written = request.size(), refused = true;
        }
        if (!(p[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return reply;
        reply.line.append(buffer, static_cast<size_t>(n));
        const size_t newline = reply.line.find('\n');
        // Exactly one line, and nothing after it: anything else is a child out of step.
        if (newline != std::string::npos) {
            reply.answered = newline + 1 == reply.line.size() && written == request.size() && !refused;
            reply.line.resize(newline);
            return reply;
        }
        if (reply.line.size() > kMaxAnswerBytes) return reply;
    }
}

WarmChild::Exit WarmChild::end(Clock::time_point deadline, bool now) {
    Exit exit;
    closeFds();
    rusage usage{};
    pid_t done = 0;
    while (!now && (done = wait4(pid_, &exit.status, WNOHANG, &usage)) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (done <= 0) {
        kill(pid_, SIGKILL);
        exit.killedByUs = true;
        while (wait4(pid_, &exit.status, 0, &usage) < 0 && errno == EINTR) {}
    }
    reaped_ = true;
    exit.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    exit.peakKb = usage.ru_maxrss;
    return exit;
}

}  // namespace server
