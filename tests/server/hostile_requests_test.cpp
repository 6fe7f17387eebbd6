// Requests no game sends: each gets its one clear answer and leaves the store as it was.
#include "server_process.hpp"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace {

using namespace server_test;

TEST(HostileRequests, BadNamesAndBodiesAreRefusedAndChangeNothing) {
    TempDir dir;
    // The high rate keeps this run of posts from being answered 429 before their names and bodies
    // are judged.
    Server server(dir, (dir / "scores.sqlite").string(), {"--rate", "1000"});
    struct Case { std::string name; std::string body; int status; };
    // The second name is 21 characters long, one past the longest allowed. The last two cases have
    // a good name, so the body decides: an empty one is a bad request, and one byte over 1 MiB
    // (1048577) is too large, which has its own status.
    const std::vector<Case> cases = {
        {"", "replay", 400},
        {"twenty-one characters", "replay", 400},
        {"Robert'); DROP TABLE runs;--", "replay", 400},
        {"x' OR '1'='1", "replay", 400},
        {"tab\there", "replay", 400},
        {"line\nbreak", "replay", 400},
        {"caf\xc3\xa9", "replay", 400},
        {"   ", "replay", 400},
        {"Valid Name", "", 400},
        {"Valid Name", std::string(1024 * 1024 + 1, 'x'), 413},
    };
    for (const auto& c : cases) {
        auto res = server.post(c.name, c.body);
        ASSERT_TRUE(res) << c.name;
        EXPECT_EQ(res->status, c.status) << c.name;
    }
    auto client = server.client();
    // Posts through the client directly, to leave the name out altogether instead of sending an
    // empty one.
    auto missing = client->Post("/api/runs", "replay", "application/octet-stream");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 400);
    // A real day without runs is an empty board and not an error, and the empty lists show that
    // none of the posts above was stored.
    for (const char* path : {"/api/boards/all-time", "/api/boards/daily/2026-12-25"}) {
        auto board = client->Get(path);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->status, 200);
        EXPECT_EQ(nlohmann::json::parse(board->body)["entries"].size(), 0u) << path;
    }
    // A day the calendar lacks, a quote with blanks, and a zero byte after a good date. The last
    // must not be cut down to 2026-12-25, which was answered with 200 just above.
    for (const char* path : {"/api/boards/daily/2026-02-30", "/api/boards/daily/x'%20OR%201=1--",
                             "/api/boards/daily/2026-12-25%00"}) {
        auto board = client->Get(path);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->status, 400) << path;
    }
    auto health = client->Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
}

TEST(HostileRequests, TooManyHeaderFieldsAreRefused) {
    TempDir dir;
    Server server(dir, (dir / "scores.sqlite").string());
    httplib::Headers flood;
    // The numbers make 100 different names, so no two fields are the same.
    for (int i = 0; i < 100; ++i) flood.emplace("X-Filler-" + std::to_string(i), "1");
    auto res = server.client()->Get("/healthz", flood);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 431);
    auto fine = server.client()->Get("/healthz");
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->status, 200);
}

TEST(HostileRequests, PostsPastTheAddressRateWaitTheirTurn) {
    TempDir dir;
    // One post uses up the allowance, so the second, sent right after it, is already too many.
    Server server(dir, (dir / "scores.sqlite").string(), {"--rate", "1"});
    // A refused body still counts: the limit is on posting, whatever is posted.
    auto first = server.post("Flooder", "");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 400);
    auto second = server.post("Flooder", "");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 429);
    // A missing header fails here too, because std::stoi throws on an empty string.
    EXPECT_GE(std::stoi(second->get_header_value("Retry-After")), 1);
    // Reading the boards is not limited.
    auto board = server.client()->Get("/api/boards/all-time");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->status, 200);
}

TEST(HostileRequests, RemovingARunNeedsTheTokenFromTheEnvironment) {
    TempDir dir;
    const std::string token = "a-long-enough-admin-token-for-tests";
    struct Case { std::vector<std::string> env; std::string header; int status; };
    // No run is ever stored, so the status alone tells the cases apart: 403 is a refused caller,
    // 404 one who was let through and found no run 1. The token with an "x" added shows that a
    // matching beginning is not enough.
    const std::vector<Case> cases = {
        {{}, "Bearer " + token, 403},                                 // no token set: nobody may
        {{"BREWMIRE_ADMIN_TOKEN=short"}, "Bearer short", 403},        // too short to be a secret
        {{"BREWMIRE_ADMIN_TOKEN=" + token}, "", 403},
        {{"BREWMIRE_ADMIN_TOKEN=" + token}, "Bearer " + token + "x", 403},
        {{"BREWMIRE_ADMIN_TOKEN=" + token}, "Bearer " + token, 404},  // allowed; no such run
    };
    for (const auto& c : cases) {
        // The token comes with the process's environment, so each case needs a server of its own,
        // all on the same database file.
        Server server(dir, (dir / "scores.sqlite").string(), {}, c.env);
        httplib::Headers headers;
        if (!c.header.empty()) headers.emplace("Authorization", c.header);
        auto res = server.client()->Delete("/api/runs/1", headers);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status) << c.header;
        // The server is stopped and waited for before its log is read, so that the log is
        // complete. Refused headers that carry the token count as well: they must not be logged
        // either.
        server.process().terminate();
        EXPECT_EQ(server.process().wait(), 0);
        EXPECT_EQ(server.process().err().find(token), std::string::npos) << "the token is in the log";
    }
}

// A raw connection, to send what no HTTP client would.
class RawConnection {
public:
    explicit RawConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    }
    ~RawConnection() { close(fd_); }
    // False once the server no longer takes what is sent.
    bool send(const std::string& bytes) {
        for (size_t at = 0; at < bytes.size();) {
            // The kernel may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
            // write to a closed connection into an error; without it SIGPIPE would end the whole
            // test program.
            const ssize_t n = ::send(fd_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return false;
            at += static_cast<size_t>(n);
        }
        return true;
    }
    // The server ended the connection (within `ms`), whatever it answered first.
    bool closedWithin(int ms) {
        pollfd p{fd_, POLLIN, 0};
        // No event in time, or a failed poll, counts as still open.
        if (poll(&p, 1, ms) <= 0) return false;
        char buffer[4096];
        while (true) {
            // An answer may lie before the end of the stream, so it is read away first. Zero bytes
            // is an orderly close and an error such as a reset counts as closed too, while EAGAIN
            // means all was read and the connection is still up.
            const ssize_t n = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN)) return true;
            if (n < 0) return false;
        }
    }

private:
    int fd_;
};

TEST(HostileRequests, AFloodOfHeaderFieldsOrADripOfBytesIsCutOff) {
    TempDir dir;
    Server server(dir, (dir / "scores.sqlite").string());
    // A head of 16 MB: the server stops reading it long before its end.
    RawConnection flood(server.port());
    // No blank line follows, so the head stays unfinished however many fields are added.
    ASSERT_TRUE(flood.send("GET /healthz HTTP/1.1\r\nHost: x\r\n"));
    std::string fields;
    // One block is 142890 bytes and is sent up to 100 times, about 14 MB. It has to be far more
    // than the socket buffers hold, because sends go on succeeding until those are full, even when
    // nobody reads.
    for (int i = 0; i < 8000; ++i) fields += "X-Filler-" + std::to_string(i) + ": 1\r\n";
    bool refused = false;
    for (int i = 0; i < 100 && !refused; ++i) refused = !flood.send(fields);
    EXPECT_TRUE(refused) << "the server read a head of " << fields.size() * 100 / 1000000 << " MB";
    // A request dripped a byte at a time is given up at the read deadline (seconds, not never).
    RawConnection drip(server.port());
    ASSERT_TRUE(drip.send("GET /healthz HTTP/1.1\r\nX-Slow: "));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    // Each round sends one byte and then watches for up to half a second, so the connection is
    // slow but not idle. Either a failed send or a seen close ends the loop.
    bool cut = false;
    while (!cut && std::chrono::steady_clock::now() < giveUp) cut = !drip.send("x") || drip.closedWithin(500);
    EXPECT_TRUE(cut) << "a dripped request held its connection for 40 s";
    auto fine = server.client()->Get("/healthz");
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->status, 200);
}

TEST(ServerCommandLine, RefusesWhatCannotWork) {
    TempDir dir;
    struct Case { std::vector<std::string> args; std::string says; };
    // After the first case each has a --db, so that its own mistake is the one reported.
    const std::vector<Case> cases = {
        {{}, "--db is required"},
        {{"--db", (dir / "a.sqlite").string(), "--verify-only"}, "needs a postgresql://"},
        {{"--db", (dir / "a.sqlite").string(), "--workers", "0"}, "--workers must be at least 1"},
        {{"--db", (dir / "a.sqlite").string(), "--port", "70000"}, "--port takes"},
        {{"--db", (dir / "a.sqlite").string(), "--bogus", "1"}, "unknown option --bogus"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {BREWMIRE_SERVER};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Process p(args, dir / "cli.out", dir / "cli.err");
        // A command line that cannot work ends with 2; the good one below, whose database cannot
        // be opened, ends with 1.
        EXPECT_EQ(p.wait(), 2);
        EXPECT_NE(p.err().find(c.says), std::string::npos) << p.err();
    }
    // Nothing can be created under /proc, even by root, so this fails whoever runs the tests.
    Process unwritable({BREWMIRE_SERVER, "--port", "0", "--db", "/proc/no/such/scores.sqlite"}, dir / "u.out",
                       dir / "u.err");
    EXPECT_EQ(unwritable.wait(), 1);
    EXPECT_NE(unwritable.err().find("cannot open the database"), std::string::npos) << unwritable.err();
}

}  // namespace
