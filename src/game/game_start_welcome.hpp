#pragma once
// What a new game's first order waits on before its clock starts. The first-run welcome
// plugs itself in here from the shell; a world without one starts the clock at once.
#include <functional>

#include "engine/async/promise.hpp"

class GameManager;

struct GameStartWelcome {
    std::function<engine::Promise(GameManager&)> offer;
};
