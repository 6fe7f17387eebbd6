#include "scores/player_name.hpp"

namespace scores {

bool ValidPlayerName(std::string_view name) {
    if (name.empty() || name.size() > 20) return false;
    bool visible = false;
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != ' ' && c != '_' && c != '-') return false;
        visible = visible || c != ' ';
    }
    // A blank name would be an invisible row on the board.
    return visible;
}

}  // namespace scores
