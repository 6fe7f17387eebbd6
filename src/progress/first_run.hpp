#pragma once
// A person's first game opens with the welcome card, unless the world's game is one every
// player must play alike (the daily game): then the welcome is held back in that world and
// waits for the player's next ordinary game. The hold goes with its world.
namespace engine {
class World;
}

namespace firstRun {

void holdBack(engine::World& world, bool held);
bool heldBack(const engine::World& world);
// Whether a game in that world opens with the welcome: the player has not had it yet, and
// it is not held back there.
bool due(const engine::World& world);
// The first run is over: the progress record's flag is cleared and saved.
void markSeen();

}  // namespace firstRun
