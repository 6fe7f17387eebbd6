#pragma once
// What the player has bought in the stone shop and wears: "shop.json" beside the save. The
// save's stones are never touched; the shop keeps what it has been paid (`spent`), so a
// purchase and its price are one atomic write, and the stones to spend are what the save
// holds less that. A lost or damaged file costs no stones: it gives them back.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shop/looks.hpp"

namespace shop {

inline constexpr const char* FILE_NAME = "shop.json";

struct Wardrobe {
    static constexpr int VERSION = 1;
    std::int64_t spent = 0;
    std::set<std::string> owned;                  // look ids bought
    std::map<std::string, std::string> equipped;  // slot -> look id
};

// a + b for amounts from 0, stopping at the largest instead of wrapping.
std::int64_t addSaturating(std::int64_t a, std::int64_t b);
// The stones the player can spend: those of the save less those paid to the shop, never below 0.
std::int64_t wallet(std::int64_t stones, const Wardrobe& w);

// Brings a hand-edited or damaged wardrobe back to what can be: each entry that cannot stand
// is put right with one line (a negative sum paid, a look worn that is not owned or not of
// its slot).
void clamp(Wardrobe& w, const std::vector<Look>& looks);
// The folder's wardrobe, clamped; empty when missing, unreadable, damaged or newer (one line).
Wardrobe load(const std::filesystem::path& folder, const std::vector<Look>& looks);
bool save(const std::filesystem::path& folder, const Wardrobe& w);

// Stones never go down in the save, so a save holding fewer than the shop was paid is an
// older or a fresh one: what was paid then is not taken again from stones earned from now on
// (one line, and the wardrobe written so). The looks stay bought.
void settle(Wardrobe& w, std::int64_t stones, const std::filesystem::path& folder);

// Whether the look is the player's: bought, or free.
bool owns(const Wardrobe& w, const Look& l);
// The look the slot wears: the one equipped, else the slot's free look (null when none).
const Look* wearing(const Wardrobe& w, const std::vector<Look>& looks, const std::string& slot);

enum class Deal { Bought, AlreadyOwned, TooFewStones, NotSaved };
// Buys and puts on the look, paying from `stones`; it counts only once written: a failed write
// leaves the wardrobe as it was (NotSaved).
Deal buy(Wardrobe& w, const Look& l, std::int64_t stones, const std::filesystem::path& folder);
// Puts on a look the player owns; false (nothing changed) when not owned or not saved.
bool equip(Wardrobe& w, const Look& l, const std::filesystem::path& folder);

}  // namespace shop
