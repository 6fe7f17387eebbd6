#pragma once
// The game music's tempo on MUSIC_1: up when an order's time runs short, down while time is
// slowed, and back to normal at once, in the world's music. Its tweens are bound to the
// channel's host object.
namespace engine {
class World;
}

class MusicTempo {
  public:
    void SpeedUp(engine::World& world);
    void SlowDown(engine::World& world);
    // Pitch 1 at once; a tempo change under way stops.
    void Normalize(engine::World& world);

  private:
    static void tween(engine::World& world, float to, float duration);
};
