#pragma once
// A stand-in player for tests, benchmarks and demos: it looks at the game scene and plays
// through the real input path (taps on items, the take control, popup close controls),
// presses play on the menu and taps on through the game-over screen and its advert, so a
// run from the splash plays game after game.
// Skill 1 takes the needed ingredient as soon as it can; lower skills hesitate and now
// and then take a wrong one; skill 0 never takes a right one.
#include <cstdint>
#include <random>

#include "engine/core/math.hpp"
#include "engine/scene/world.hpp"

class GameManager;
class IngredientsMover;

class MainMenuManager;

class Autoplay : public engine::Subsystem {
  public:
    Autoplay(float skill, std::uint64_t seed);

    // Decides after the frame's updates; its input arrives with the next frame.
    void afterUpdate(engine::World& world, float dt) override;

    float skill() const { return skill_; }
    int taps() const { return taps_; }
    int takes() const { return takes_; }
    int mistakes() const { return mistakes_; }
    // Presses of play on the menu.
    int gamesStarted() const { return gamesStarted_; }

  private:
    bool closePopup(engine::World& world, float dt);
    // The menu and the game-over screen; true when one of them had the frame.
    bool screens(engine::World& world, float dt);
    // Presses a control's action as a key would once the screen has been looked at; true
    // in the frame it pressed.
    bool pressAfter(engine::World& world, float dt, float look, engine::Action action);
    void play(engine::World& world, GameManager& gm);
    bool takeRight(engine::World& world, GameManager& gm, IngredientsMover* right);
    bool takeWrong(engine::World& world, GameManager& gm, IngredientsMover* wrong);
    void tap(engine::World& world, engine::Vec2 p);
    float chance() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }
    // The menu's controller, looked for once per scene rather than every frame.
    MainMenuManager* menu(const engine::World& world);

    float skill_;
    std::mt19937_64 random_;
    float wait_ = 0;        // seconds before the next move
    float popupSeen_ = 0;   // seconds the open popup has been on screen
    float screenSeen_ = 0;  // seconds the menu or the game-over screen has been waiting
    bool decided_ = false;  // whether the next move was already judged a mistake or not
    bool mistakeNext_ = false;
    int taps_ = 0, takes_ = 0, mistakes_ = 0;
    int gamesStarted_ = 0;
    engine::Ref<MainMenuManager> menu_;
    std::uint64_t menuScene_ = ~std::uint64_t(0);
};
