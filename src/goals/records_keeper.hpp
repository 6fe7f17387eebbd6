#pragma once
// Follows each game through its session's signals and counts it into the player's records
// (statistics, top 10, achievements) when it ends — also when the program or the scene ends
// it before its game over.
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/world.hpp"
#include "records/achievements.hpp"
#include "records/records.hpp"

class GameManager;

namespace goals {

class RecordsKeeper final : public engine::Subsystem {
  public:
    RecordsKeeper();
    ~RecordsKeeper() override;

    void componentAttached(engine::Component& c) override;
    void beforeUpdate(engine::World& world, float dt) override;
    void objectDestroyed(engine::SceneObject& o) override;

    // The achievements the last counted game earned, in file order.
    const std::vector<const records::Achievement*>& lastEarned() const { return lastEarned_; }
    static RecordsKeeper* of(engine::World& world);
    // The next achievement to announce with its card: reached in play, or earned at the
    // game's end; each once, in the order they came. Null when none waits.
    const records::Achievement* nextAnnouncement();
    // The share text of the daily game scored last ("Brewmire daily ... - streak 3"), if any.
    const std::string& lastShare() const { return lastShare_; }

  private:
    void follow(GameManager& gm);
    void count();
    void summarise(GameManager& gm);
    void announceReached();
    void announce(const records::Achievement& a);
    void scoreDaily(records::Records& r, const std::string& date);

    engine::Ref<GameManager> gm_;
    std::vector<engine::Connection> connections_;
    records::GameSummary game_;
    std::set<std::string> met_;  // candies this game unlocked, by catalogue id
    bool started_ = false;
    bool counted_ = false;
    bool watched_ = false;  // a replay played back: not the player's own game
    const std::vector<records::Achievement>& achievements_;
    std::vector<const records::Achievement*> lastEarned_;
    std::string lastShare_;
    // The records as they stood when the game began, to judge achievements during it.
    records::Records before_;
    bool progressed_ = false;
    std::set<std::string> announced_;
    std::deque<const records::Achievement*> announcements_;
};

}  // namespace goals
