#pragma once
// Which build the game runs in, for the few things a player sees differently there (a
// phone's browser has no Escape or F11 key, and a tab is left by closing it).
namespace engine::platform {

enum class Kind { Desktop, Browser };

// The build's own kind, unless a test pretends otherwise.
Kind kind();
inline bool inBrowser() { return kind() == Kind::Browser; }

// For tests: answer as the other build would until reset().
void pretend(Kind k);
void reset();

}  // namespace engine::platform
