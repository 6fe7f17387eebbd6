#pragma once
// The motion rules every effect follows: how long things take and what "reduce motion"
// changes. With reduce motion on, nothing shakes, flies, spins or flashes; the same moments
// arrive as calm fades in place.
namespace engine {
class World;
}

namespace feel {

// Durations in seconds, shared by the effects so the game moves at one pace.
namespace pace {
constexpr float kPop = 0.12f;    // something appearing: OutBack
constexpr float kBurst = 0.45f;  // sparkles and rings leaving a point: OutQuad / OutCubic
constexpr float kFlash = 0.35f;  // a flash falling back: OutQuad
constexpr float kShake = 0.25f;  // a screen shake dying down
constexpr float kCalm = 0.6f;    // the reduce-motion fade that stands in for a flash or burst
constexpr float kMood = 0.5f;    // a state of the scene coming or going (frost, aura)
}  // namespace pace

// Whether the world's player asked for reduced motion (the options' "reduce motion").
bool reduceMotion(engine::World& world);
// Whether the phone may buzz in the player's hand (the options' "vibration").
bool vibrationOn(engine::World& world);

}  // namespace feel
