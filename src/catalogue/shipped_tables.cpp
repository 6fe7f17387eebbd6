// Each record's table is the shipped catalogue's; defined here, above the records, so that a
// record's own code never reaches up into the catalogue that holds it.
#include "catalogue/catalogue.hpp"

// DATA's lookups reach the rows through this function. The map stays the catalogue's own; callers
// get a reference to it.
const CatalogueTable<Buff>::Map& Buff::table() {
    return catalogue::shipped().buffs;
}

const std::vector<Buff::RewardChance>& Buff::RewardDraw() {
    return catalogue::shipped().rewardDraw;
}

// The order is a list of its own, since the table can only be walked in ascending TYPE order.
const std::vector<Buff::TYPE>& Buff::HudOrder() {
    return catalogue::shipped().hudOrder;
}

std::string_view enumName(Buff::TYPE type) {
    return catalogue::nameOf(Buff::CODE_NAMES, "buff", type);
}

// The catalogue keeps the starter as a key, and the candy table turns it into the record.
const Candy& Candy::StarterCandy() {
    return DATA[catalogue::shipped().starter];
}

const CatalogueTable<Candy>::Map& Candy::table() {
    return catalogue::shipped().candies;
}

std::string_view enumName(Candy::TYPE type) {
    return catalogue::nameOf(Candy::CODE_NAMES, "candy", type);
}

// GetRandom walks this map through DATA, so a character added by the catalogue's data takes part
// in the draw.
const CatalogueTable<Character>::Map& Character::table() {
    return catalogue::shipped().characters;
}

std::string_view enumName(Character::TYPE type) {
    return catalogue::nameOf(Character::CODE_NAMES, "character", type);
}

const CatalogueTable<Ingredient>::Map& Ingredient::table() {
    return catalogue::shipped().ingredients;
}

std::string_view enumName(Ingredient::TYPE type) {
    return catalogue::nameOf(Ingredient::CODE_NAMES, "ingredient", type);
}

const CatalogueTable<Rank>::Map& Rank::table() {
    return catalogue::shipped().ranks;
}

// CODE_NAMES follows the enum's order, so S, value 0, is its first entry.
std::string_view enumName(Rank::TYPE type) {
    return catalogue::nameOf(Rank::CODE_NAMES, "rank", type);
}
