#pragma once
// Games for the server to judge, recorded by the real game (headless autoplay, --record),
// and forgeries made from them with the replay format's own reader and writer.
#include "server_process.hpp"
#include "store.hpp"

#include "daily/daily_seed.hpp"
#include "replay/replay_file.hpp"

#include <functional>
#include <future>

namespace server_test {

inline replay::Replay Parsed(const std::string& bytes) {
    auto read = replay::Read({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    EXPECT_TRUE(read.replay) << read.error;
    return read.replay ? *read.replay : replay::Replay{};
}

inline std::string Bytes(const replay::Replay& r) {
    const auto bytes = replay::Write(r);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The replay of the first game a seeded autoplay of this skill plays, from a fresh player.
inline std::string RecordGame(const TempDir& dir, std::uint64_t seed, const std::string& skill,
                              std::vector<std::string> extra = {}) {
    const std::string tag = "game-" + std::to_string(seed) + "-" + skill;
    const fs::path file = dir / (tag + ".replay"), data = dir / (tag + "-data");
    fs::create_directories(data);
    std::vector<std::string> args = {BREWMIRE_PROGRAM, "--headless", "--autoplay=" + skill, "--seed",
                                     std::to_string(seed), "--seconds", "300", "--record", file.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    Process game(args, dir / (tag + ".out"), dir / (tag + ".err"),
                 {"BREWMIRE_DATA_DIR=" + data.string(), "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(game.wait(300), 0) << game.err();
    const std::string bytes = ReadFile(file);
    EXPECT_FALSE(bytes.empty()) << "no replay recorded for seed " << seed;
    return bytes;
}

// Several at once (each game is a process of its own).
inline std::vector<std::string> RecordGames(const TempDir& dir, int count, const std::string& skill) {
    std::vector<std::future<std::string>> games;
    for (int seed = 1; seed <= count; ++seed)
        games.push_back(std::async(std::launch::async, [&dir, seed, skill] { return RecordGame(dir, seed, skill); }));
    std::vector<std::string> out;
    for (auto& g : games) out.push_back(g.get());
    return out;
}

inline std::string Forged(const std::string& bytes, const std::function<void(replay::Replay&)>& change) {
    replay::Replay r = Parsed(bytes);
    change(r);
    return Bytes(r);
}

// A game of `date`'s daily seed, marked as that day's daily game.
inline std::string RecordDaily(const TempDir& dir, const std::string& date, const std::string& skill) {
    const std::string game = RecordGame(dir, daily::DailySeed(date), skill, {"--scene", "Game"});
    return Forged(game, [&](replay::Replay& r) { r.daily = date; });
}

inline int RecordedOrders(const std::string& bytes) { return static_cast<int>(Parsed(bytes).result.ordersCompleted); }
inline int RecordedSteps(const std::string& bytes) { return static_cast<int>(Parsed(bytes).result.endStep); }

}  // namespace server_test
