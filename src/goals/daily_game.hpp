#pragma once
// The daily game: the same game for every player on a UTC date. Started from the menu's
// "Daily" or with --daily YYYY-MM-DD; the generator takes the day's seed as the "Game" scene
// loads, the game runs without assists and without the first-run card, and its first
// finished attempt of the day is its score (later ones are practice).
#include <optional>
#include <string>

#include "engine/core/signal.hpp"
#include "engine/scene/world.hpp"

namespace goals {

class DailyGame final : public engine::Subsystem {
  public:
    // `atStart`: the date --daily asked for, the run's first game (empty: none).
    DailyGame(engine::World& world, const std::string& atStart);

    // The next load of the "Game" scene plays the daily game of `date` ("YYYY-MM-DD").
    void playNext(std::string date);
    // The date of the daily game being played, if this game is one.
    const std::optional<std::string>& current() const { return current_; }

    void componentAttached(engine::Component& c) override;

    static DailyGame* of(engine::World& world) { return world.subsystem<DailyGame>(); }
    // Today's UTC date, "YYYY-MM-DD".
    static std::string today();

  private:
    void sceneLoading(const std::string& name);

    engine::World& world_;
    std::optional<std::string> next_;
    std::optional<std::string> current_;
    engine::Connection loads_;
};

}  // namespace goals
