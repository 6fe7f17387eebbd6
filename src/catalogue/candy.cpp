#include "catalogue/candy.hpp"

const Candy& Candy::StarterCandy() {
    return DATA[PEANUT_BUTTER];
}

CatalogueTable<Candy>::Map Candy::makeTable() {
    using I = Ingredient;
    CatalogueTable<Candy>::Map table;
    auto add = [&](TYPE type, const char* words, std::string name,
                   std::vector<Ingredient::TYPE> recipe) {
        table.try_emplace(type, type, std::string("Prefabs/Candy/") + words, std::move(name),
                          std::move(recipe));
    };
    // Candies past HEDDY_S_LOAK are never unlocked: placeholder names and one shared recipe.
    auto addUnused = [&](TYPE type, const char* words) {
        add(type, words, std::string(enumName(type)), {I::GRASS, I::OLD_BRANCH, I::EYE_BALL});
    };
    add(PEANUT_BUTTER, "Peanut Butter", "Peanut Butter", {I::GRASS, I::OLD_BRANCH, I::WORM});
    add(ABBRA, "Abbra", "Abbra", {I::GRASS, I::OLD_BRANCH, I::WORM, I::SALT});
    add(SPWEEN, "Spween", "Spween", {I::WORM, I::SUGAR, I::CHOCOLATE});
    add(COLORADO, "Colorado", "Colorado", {I::OLD_BRANCH, I::CHOCOLATE, I::WORM, I::ROTTEN_APPLE});
    add(TEENY, "Teeny", "Teeny", {I::SALT, I::CHOCOLATE, I::TEA_LEVES, I::SUGAR, I::ROTTEN_APPLE});
    add(HEDDY_S_LOAK, "Heddy's Loak", "Heddy's Loak",
        {I::SUGAR, I::FLOUR, I::GRASS, I::EYE_BALL, I::BIRD_HEART, I::ROTTEN_APPLE, I::WORM});
    addUnused(ARMANTLE, "Armantle");
    addUnused(FLOORU, "Flooru");
    addUnused(DIAR_COW, "Diar Cow");
    addUnused(HOLLOW, "Hollow");
    addUnused(HORC, "Horc");
    addUnused(CRUXIES, "Cruxies");
    addUnused(DUMB_CAN, "Dumb Can");
    addUnused(ROSE_FURRY, "Rose Furry");
    addUnused(KRIXAR, "Krixar");
    addUnused(FLOURGUM, "Flourgum");
    addUnused(RED_POTION, "Red Potion");
    addUnused(FIRE_SKEETER, "Fire Skeeter");
    addUnused(FIRE_AMSIL, "Fire Amsil");
    addUnused(BROWN_RUBY, "Brown Ruby");
    addUnused(IMMORTAL_PUMPKIN, "Immortal Pumpkin");
    return table;
}
