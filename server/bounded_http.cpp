/*
 * Runs one connection from its accepted socket to its close. BoundedStream sits between the socket
 * and the library's parser: read() waits with what is left of the request's time and counts the
 * bytes before handing them on, and past a limit it fails the read and marks the connection cut
 * off. process_and_close_socket() calls nextRequest() between requests to start the counts and the
 * deadline afresh, and leaves its loop once cutOff() is true.
 */
#include "bounded_http.hpp"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

bool Ready(int sock, short events, std::chrono::milliseconds wait) {
    pollfd p{sock, events, 0};
    // poll takes a negative timeout as no limit, so time already used up becomes 0, a check that
    // returns at once.
    const int ms = static_cast<int>(std::max<long long>(0, wait.count()));
    int n;
    do n = poll(&p, 1, ms);
    while (n < 0 && errno == EINTR);
    // A hang-up or error counts as ready, so that the recv or send that follows reports it.
    return n > 0 && (p.revents & (events | POLLHUP | POLLERR));
}

void Address(int sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage a{};
    socklen_t size = sizeof a;
    if ((peer ? getpeername(sock, reinterpret_cast<sockaddr*>(&a), &size)
              : getsockname(sock, reinterpret_cast<sockaddr*>(&a), &size)) != 0)
        return;
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&a);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (a.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&a);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

// The connection as the library reads it: each read counted against the request's bounds.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(int sock, const RequestBounds& bounds) : sock_(sock), bounds_(bounds) { nextRequest(); }

    void nextRequest() {
        deadline_ = Clock::now() + bounds_.readFor;
        // cutOff_ is not reset here: once set, it ends the connection.
        head_ = body_ = 0;
        inHead_ = true;
        afterNewline_ = Newline::None;
    }

    bool is_readable() const override {
        // The deadline is fixed per request and does not move as bytes arrive: 9 seconds into a 10
        // second allowance, the wait is 1 second.
        return Ready(sock_, POLLIN, std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()));
    }
    bool is_writable() const override { return Ready(sock_, POLLOUT, bounds_.writeFor); }

    ssize_t read(char* ptr, size_t size) override {
        if (!is_readable()) return cutOff_ = true, -1;
        ssize_t n;
        do n = recv(sock_, ptr, size, 0);
        while (n < 0 && errno == EINTR);
        if (n > 0 && !count(ptr, static_cast<size_t>(n))) return cutOff_ = true, -1;
        return n;
    }
    // The request went past its bounds: whatever the library answered, the connection ends.
    bool cutOff() const { return cutOff_; }
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t n;
        do n = send(sock_, ptr, size, MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        return n;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(sock_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(sock_, false, ip, port); }
    socket_t socket() const override { return sock_; }

private:
    // False once the request has read more than it may: the head up to its blank line
    // (CR LF or a bare LF), then the body.
    bool count(const char* data, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            if (!inHead_) {
                // The rest of this read is body: for "A", CR LF, CR LF, "xyz" the head ends after
                // 5 bytes and the 3 left are counted at once.
                body_ += n - i;
                break;
            }
            ++head_;
            const char c = data[i];
            // A newline ends the head when nothing, or a single CR, stands between it and the
            // newline before; other bytes return the state to None.
            if (c == '\n' && afterNewline_ != Newline::None) inHead_ = false;
            else if (c == '\n') afterNewline_ = Newline::Seen;
            else if (c == '\r' && afterNewline_ == Newline::Seen) afterNewline_ = Newline::ThenCr;
            else afterNewline_ = Newline::None;
        }
        return head_ <= bounds_.maxHead && body_ <= bounds_.maxBody;
    }

    int sock_;
    const RequestBounds& bounds_;
    Clock::time_point deadline_;
    size_t head_ = 0, body_ = 0;
    bool inHead_ = true;
    bool cutOff_ = false;
    // Where the head stands on its way to the blank line that ends it.
    enum class Newline { None, Seen, ThenCr } afterNewline_ = Newline::None;
};

}  // namespace

bool BoundedHttpServer::process_and_close_socket(socket_t sock) {
    BoundedStream stream(sock, bounds_);
    bool ok = true;
    for (int n = 0; n < bounds_.requestsPerConnection; ++n) {
        if (n > 0) {
            // Waiting for the next request has its own limit, and that request's deadline starts
            // only after this wait. A client that stays quiet leaves ok as it was.
            if (!Ready(sock, POLLIN, bounds_.idleFor)) break;
            stream.nextRequest();
        }
        bool closed = false;
        // The second argument tells the library to close after this answer: true for n = 4 of 5,
        // or once the server is stopping.
        ok = process_request(stream, n + 1 == bounds_.requestsPerConnection || !is_running(), closed, nullptr);
        if (!ok || closed || stream.cutOff()) break;
    }
    shutdown(sock, SHUT_RDWR);
    close(sock);
    return ok;
}

}  // namespace server
