#pragma once
// The API's HTTP server, with every request bounded while it is read, before the library
// keeps any of it: its head (the request line and header fields) to 32 KB, the whole
// request to the largest body taken and its head, and the reading to a deadline. A client
// that floods header fields, or drips its bytes one by one, holds neither memory nor a
// thread for long. A connection serves up to 5 requests, each bounded afresh.
#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace server {

struct RequestBounds {
    std::size_t maxHead = 32 * 1024;
    std::size_t maxBody = 0;
    std::chrono::milliseconds readFor{10000};  // from the request's first byte awaited
    std::chrono::milliseconds writeFor{5000};  // each write of the answer
    std::chrono::milliseconds idleFor{5000};   // between requests on one connection
    int requestsPerConnection = 5;
};

class BoundedHttpServer : public httplib::Server {
public:
    explicit BoundedHttpServer(RequestBounds bounds) : bounds_(bounds) {}

private:
    bool process_and_close_socket(socket_t sock) override;
    RequestBounds bounds_;
};

}  // namespace server
