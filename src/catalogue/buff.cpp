/*
 * Answers the buff queries from the shipped catalogue by reference, and names a type from the
 * code's list or the catalogue.
 */
#include "catalogue/buff.hpp"

#include "catalogue/catalogue.hpp"

const CatalogueTable<Buff>::Map& Buff::table() {
    return catalogue::shipped().buffs;
}

const std::vector<Buff::RewardChance>& Buff::RewardDraw() {
    return catalogue::shipped().rewardDraw;
}

const std::vector<Buff::TYPE>& Buff::HudOrder() {
    return catalogue::shipped().hudOrder;
}

std::string_view enumName(Buff::TYPE type) {
    return catalogue::nameOf(Buff::CODE_NAMES, "buff", type);
}
