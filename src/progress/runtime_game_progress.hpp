#pragma once
// Progress of the game being played; not saved.
#include <cstdint>

struct RuntimeGameProgress {
    std::int64_t currentScore = 0;
    bool Test_WTFSkill = false;
    bool Test_WTFMental = false;
    bool Test_ShowStatistics = false;

    void NewGame();
};
