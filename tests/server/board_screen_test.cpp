// The boards against the real server, as a player meets them: with no server set the Board
// says so and offers to set one (an address typed there is kept and the day's board is read
// from it at once), and a daily game finished in the game is posted and its game-over card
// says where it stands.
#include "replay_fixtures.hpp"
#include "server_process.hpp"

#include "engine/platform/text_entry.hpp"
#include "engine/ui/label.hpp"
#include "game/game_scene.hpp"
#include "goals/daily_game.hpp"
#include "scores/score_settings.hpp"
#include "support/harness.hpp"

namespace {

using namespace server_test;

struct Menu {
    Menu() {
        engine::textEntry(*h.world).setKeyboard(true);
        EXPECT_TRUE(h.load("Main Menu"));
        h.run(1.2f);
    }
    void tap(const char* path) {
        engine::SceneObject* o = h.world->find(path);
        ASSERT_TRUE(o && o->activeInHierarchy()) << path;
        h.tap(o->worldPosition().xy());
        h.step(2);
    }
    std::string text(const char* path) {
        engine::SceneObject* o = h.world->find(path);
        return o ? o->get<engine::Label>()->text : "(no " + std::string(path) + ")";
    }
    // Frames at the pace of a real one, so the server's answer can come in.
    bool until(const std::function<bool()>& done) {
        for (int i = 0; i < 1200; ++i) {
            if (done()) return true;
            h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    testing_support::Harness h;
};

TEST(BoardScreen, WithNoServerItOffersToSetOneAndThenReadsTheBoard) {
    TempDir dir;
    const std::string game = RecordDaily(dir, daily::TodayUtc(), "0.8");
    Server server(dir, (dir / "scores.sqlite").string());
    ASSERT_EQ(server.post("Ann", game)->status, 201);

    Menu menu;
    menu.tap("View Main/Board");
    ASSERT_TRUE(menu.until([&] { return menu.text("View Board/Status") == "No score server is set"; }))
        << menu.text("View Board/Status");
    menu.tap("View Board/Set Server");
    engine::TextEntry& entry = engine::textEntry(*menu.h.world);
    ASSERT_TRUE(entry.active());
    // A line that is no address is refused and said so; the screen still offers the way.
    entry.typed("scores.example");
    entry.key(engine::TextEntry::Key::Enter);
    menu.h.step(2);
    EXPECT_EQ(menu.text("View Board/Set Server/Text"), "An address like http://host:8080");
    EXPECT_EQ(scores::ScoreSettings::of(*menu.h.world).values().server, "");
    menu.tap("View Board/Set Server");
    const std::string address = "http://127.0.0.1:" + std::to_string(server.port());
    entry.typed(address.c_str());
    menu.h.step();
    EXPECT_EQ(menu.text("View Board/Set Server/Text"), address + "_");
    entry.key(engine::TextEntry::Key::Enter);
    const std::string first = "1.  Ann   " + std::to_string(RecordedOrders(game));
    EXPECT_TRUE(menu.until([&] { return menu.text("View Board/Row 1") == first; }))
        << menu.text("View Board/Status") << " / " << menu.text("View Board/Row 1");
    EXPECT_EQ(menu.text("View Board/Status"), "");
    EXPECT_FALSE(menu.h.world->find("View Board/Set Server")->activeSelf());
    // The options card shows the same setting.
    menu.tap("View Board/Done");
    menu.h.run(1.0f);
    menu.tap("View Main/Options");
    menu.h.run(1.0f);
    EXPECT_EQ(menu.text("Options Card/View Options/Server/Text"), "127.0.0.1:" + std::to_string(server.port()));
}

TEST(BoardScreen, ADailyGameFinishedInTheGameIsPostedAndItsCardSaysWhereItStands) {
    TempDir dir;
    Server server(dir, (dir / "scores.sqlite").string());
    gametest::GameScene game(1, [&](engine::World& world) {
        scores::ScoreSettings& board = scores::ScoreSettings::of(world);
        ASSERT_TRUE(board.setName("Ann") && board.setTakePart(true));
        ASSERT_TRUE(board.setServer("http://127.0.0.1:" + std::to_string(server.port())));
        goals::DailyGame::of(world)->playNext(daily::TodayUtc());
    });
    ASSERT_TRUE(game.loaded);
    ASSERT_TRUE(game.startFirstOrder());
    // Nobody plays on: the orders' time runs out and the game is over, a daily game all the same.
    ASSERT_TRUE(game.runUntil([&] { return game.gm().session().currentState == GameManager::GAMEOVER; }, 600));
    const auto label = [&] { return game.world().find("Canvas UI/Game Over Panel/Board Position")->get<engine::Label>()->text; };
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (label() != "#1 on today's board" && std::chrono::steady_clock::now() < giveUp) {
        game.h.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(label(), "#1 on today's board");
    auto read = server.client()->Get(("/api/boards/daily/" + daily::TodayUtc()).c_str());
    ASSERT_TRUE(read);
    EXPECT_NE(read->body.find("\"Ann\""), std::string::npos) << read->body;
}

}  // namespace
