#pragma once
// The looks the stone shop sells, read from assets/goals/looks.json: each dresses one part of
// the game scene (the cauldron, the belt, the shop behind them) in another picture. Looks are
// pictures only; the game plays the same in every one.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace shop {

inline constexpr const char* kSlots[] = {"cauldron", "belt", "shop"};

struct Look {
    std::string id;
    std::string name;
    std::string slot;     // one of kSlots
    std::string picture;  // a sprite's resource path
    std::int64_t price = 0;
};

// The file's looks; a bad entry is one line naming it and is left out. A slot whose file has
// no free look gets none: the scene's own picture stays.
std::vector<Look> loadLooks(const std::filesystem::path& file);
// assets/goals/looks.json, read on first use.
const std::vector<Look>& shippedLooks();

const Look* findLook(const std::vector<Look>& all, const std::string& id);
// The first free look of the slot: what the player has before buying any.
const Look* defaultLook(const std::vector<Look>& all, const std::string& slot);

}  // namespace shop
