// The achievement card in a whole game played by the stand-in player: each achievement the
// game earns gets its card once, the first while the game is still in play; a paused game
// hides the card and holds its time; the rest queue and come one after another at the end.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/fade_panel.hpp"
#include "engine/ui/label.hpp"
#include "autoplay/autoplay.hpp"
#include "game/game_scene.hpp"
#include "goals/achievement_cards.hpp"
#include "records/records_file.hpp"

namespace {

goals::AchievementCards* cardsOf(engine::World& w) {
    goals::AchievementCards* found = nullptr;
    w.forEachObject([&](engine::SceneObject& o) {
        if (auto* c = o.get<goals::AchievementCards>()) found = c;
    });
    return found;
}

std::string nameOn(engine::SceneObject& card) {
    engine::SceneObject* o = card.find("Name");
    return o && o->get<engine::Label>() ? o->get<engine::Label>()->text : "";
}

void press(gametest::GameScene& g, engine::Action a) {
    g.world().input().pushAction(a, true);
    g.world().input().pushAction(a, false);
    g.h.step();
}

TEST(AchievementCards, EachEarnedAchievementGetsOneCardTheFirstInPlayAndNoneOverThePauseCard) {
    gametest::GameScene g(7);
    ASSERT_TRUE(g.loaded);
    g.world().addSubsystem(std::make_unique<Autoplay>(0.9f, 7));
    // Held by handle: once the game is over the scene may move on and take the cards with it.
    engine::Ref<goals::AchievementCards> cards(cardsOf(g.world()));
    ASSERT_TRUE(cards);

    ASSERT_TRUE(g.runUntil([&] { return cards->card() != nullptr; }, 90));
    engine::Ref<engine::SceneObject> first(cards->card());
    EXPECT_EQ(nameOn(*first), "First Brew");
    EXPECT_NE(g.gm().session().currentState, GameManager::GAMEOVER);

    // Paused: the card steps aside and waits, however long the pause.
    g.h.step(30);
    press(g, engine::Action::Pause);
    ASSERT_TRUE(g.runUntil([&] { return g.gm().session().currentState == GameManager::PAUSE; }, 2));
    g.h.step(60 * 8);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->get<engine::FadePanel>()->opacity(), 0.0f);
    press(g, engine::Action::Pause);
    ASSERT_TRUE(g.runUntil([&] { return g.gm().session().currentState != GameManager::PAUSE; }, 3));
    g.h.step(2);
    ASSERT_TRUE(first) << "the card's time ran on under the pause";
    EXPECT_GT(first->get<engine::FadePanel>()->opacity(), 0.0f);

    // To the end of the game and the cards after it, noting each card as it comes.
    std::vector<std::string> shown{"First Brew"};
    engine::SceneObject* last = first.get();
    auto note = [&] {
        engine::SceneObject* now = cards ? cards->card() : nullptr;
        if (now && now != last) shown.push_back(nameOn(*now));
        last = now;
    };
    ASSERT_TRUE(g.runUntil([&] { return note(), g.gm().session().currentState == GameManager::GAMEOVER; }, 600));
    g.runUntil([&] { return note(), !cards; }, 15);
    EXPECT_TRUE(!cards || cards->card() == nullptr);

    const records::Records r = records::load(engine::dataFolder().path());
    ASSERT_GE(r.achievements.size(), 2u) << "the game earned too little to show a queue";
    EXPECT_EQ(shown.size(), r.achievements.size()) << "one card for each achievement earned";
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size());
}

}  // namespace
