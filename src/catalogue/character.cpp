#include "catalogue/character.hpp"

#include <vector>

#include "orders/game_utils.hpp"

const Character& Character::GetRandom() {
    const std::vector<float> weights(DATA.size(), 100.0f);
    std::int32_t index = GameUtils::GetRandomWeightedIndex(weights);
    if (index < 0) index = 0;
    // The keys are 0, 1, 2 in order, so the index doubles as the key.
    return DATA[static_cast<TYPE>(index)];
}

CatalogueTable<Character>::Map Character::makeTable() {
    CatalogueTable<Character>::Map table;
    table.try_emplace(JACK, JACK, "Prefabs/Character/Jack", "Jack");
    table.try_emplace(HAU, HAU, "Prefabs/Character/Hau", "Hau");
    table.try_emplace(RICK, RICK, "Prefabs/Character/Rick", "Rick");
    return table;
}
