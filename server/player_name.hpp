#pragma once
// Who a run belongs to on the boards.
#include <string_view>

namespace server {

// 1 to 20 characters, each an ASCII letter, digit, space, '_' or '-', not all spaces.
bool ValidPlayerName(std::string_view name);

}  // namespace server
