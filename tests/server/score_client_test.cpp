// The game's side against the real server: a finished game waits in the outbox until the
// server has answered for it, whether the network, the server or the next session is next.
#include "replay_fixtures.hpp"
#include "server_process.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/platform/data_folder.hpp"
#include "scores/outbox.hpp"
#include "scores/score_client.hpp"
#include "scores/score_settings.hpp"

namespace {

using namespace server_test;
using scores::PostOutcome;
using scores::ScoreClient;
using scores::ScoreSettings;

// Pumps the client (as the game's frames do) until `done` or a few seconds went by.
bool PumpUntil(ScoreClient& client, const std::function<bool()>& done, double seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        client.pump();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A loopback port nothing listens on: bound for a moment to learn it, then let go.
int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    close(fd);
    return ntohs(a.sin_port);
}

size_t Waiting() { return scores::Outbox(engine::dataFolder().path()).entries().size(); }

void TakePart(ScoreSettings& settings, int port) {
    settings.load(engine::dataFolder().path());
    ASSERT_TRUE(settings.setName("Ann"));
    ASSERT_TRUE(settings.setTakePart(true));
    settings.setServer("http://127.0.0.1:" + std::to_string(port));
}

TEST(ScoreClient, NothingIsPostedWithoutTakingPart) {
    ScoreSettings settings;
    settings.load(engine::dataFolder().path());
    ScoreClient client(settings);
    client.postFinishedGame("a finished game");
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_EQ(client.last().state, PostOutcome::State::None);
}

TEST(ScoreClient, AGameNobodyAnsweredForWaitsAndGoesOutInTheNextSession) {
    TempDir dir;
    ScoreSettings settings;
    TakePart(settings, FreePort());
    // Past what the server takes (413): an answer that it never will be accepted.
    auto client = std::make_unique<ScoreClient>(settings);
    client->postFinishedGame(std::string(1024 * 1024 + 8, 'g'));
    EXPECT_EQ(client->last().state, PostOutcome::State::Waiting);
    // The request fails; the game stays, and is not tried again at once.
    ASSERT_TRUE(client->sending());
    ASSERT_TRUE(PumpUntil(*client, [&] { return !client->sending(); }));
    EXPECT_EQ(Waiting(), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    client->pump();
    EXPECT_EQ(Waiting(), 1u);
    EXPECT_EQ(client->last().state, PostOutcome::State::Waiting);
    // Next session: a server is there now, and it says no for good.
    Server server(dir, (dir / "scores.sqlite").string());
    client = std::make_unique<ScoreClient>(settings);
    settings.setServer("http://127.0.0.1:" + std::to_string(server.port()));
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->last().state == PostOutcome::State::Refused; }))
        << "state " << static_cast<int>(client->last().state);
    EXPECT_EQ(Waiting(), 0u);
}

TEST(ScoreClient, ADamagedOutboxEntryIsDroppedAndTheRestKept) {
    const auto folder = engine::dataFolder().path() / scores::Outbox::FOLDER;
    scores::Outbox outbox(engine::dataFolder().path());
    ASSERT_TRUE(outbox.add("Ann", "game one"));
    ASSERT_TRUE(outbox.add("Bob", "game two"));
    WriteFile(folder / "0001.post", "no name line");
    WriteFile(folder / "0002.post", "bad;name\nbytes");
    const auto entries = outbox.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Ann");
    EXPECT_EQ(entries[0].replay, "game one");
    EXPECT_EQ(entries[1].replay, "game two");
    EXPECT_FALSE(fs::exists(folder / "0001.post"));
    for (int i = 0; i < 50; ++i) outbox.add("Cy", "game " + std::to_string(i));
    EXPECT_EQ(outbox.entries().size(), scores::Outbox::MAX_ENTRIES);
    EXPECT_EQ(outbox.entries().back().replay, "game 49");
}

TEST(ScoreClient, ATodaysDailyGameGoesOnTheBoardAndTheBoardReadsBack) {
    TempDir dir;
    const std::string game = RecordDaily(dir, daily::TodayUtc(), "0.8");
    Server server(dir, (dir / "scores.sqlite").string());
    ScoreSettings settings;
    TakePart(settings, server.port());
    ScoreClient client(settings);
    client.postFinishedGame(game);
    ASSERT_TRUE(PumpUntil(client, [&] { return client.last().state != PostOutcome::State::Waiting; }));
    EXPECT_EQ(client.last().state, PostOutcome::State::Accepted) << client.last().reason;
    EXPECT_EQ(client.last().position, 1);
    EXPECT_EQ(client.last().daily, daily::TodayUtc());
    EXPECT_EQ(client.last().ordersCompleted, RecordedOrders(game));
    EXPECT_EQ(Waiting(), 0u);
    std::optional<std::vector<scores::BoardRow>> rows;
    bool answered = false;
    client.fetchDailyBoard(daily::TodayUtc(), [&](auto r) { rows = std::move(r), answered = true; });
    ASSERT_TRUE(PumpUntil(client, [&] { return answered; }));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].name, "Ann");
    EXPECT_EQ((*rows)[0].orders, RecordedOrders(game));
}

}  // namespace
