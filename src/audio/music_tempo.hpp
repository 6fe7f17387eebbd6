#pragma once
// The game music's tempo on MUSIC_1: up when an order's time runs short, down while time is
// slowed, and back to normal at once. Its tweens are bound to the channel's host object.
class MusicTempo {
  public:
    void SpeedUp();
    void SlowDown();
    // Pitch 1 at once; a tempo change under way stops.
    void Normalize();

  private:
    static void tween(float to, float duration);
};
