#pragma once
// Who a run belongs to on the boards; the game and the score server check the same rule.
#include <string_view>

namespace scores {

// 1 to 20 characters, each an ASCII letter, digit, space, '_' or '-', not all spaces.
bool ValidPlayerName(std::string_view name);

}  // namespace scores
