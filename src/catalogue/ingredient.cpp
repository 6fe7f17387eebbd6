#include "catalogue/ingredient.hpp"

CatalogueTable<Ingredient>::Map Ingredient::makeTable() {
    CatalogueTable<Ingredient>::Map table;
    auto add = [&](TYPE type, const char* words) {
        table.try_emplace(type, type, std::string("Prefabs/Ingredient/") + words,
                          std::string(enumName(type)));
    };
    add(BIRD_HEART, "Bird Heart");
    add(CHOCOLATE, "Chocolate");
    add(COFFEE_BEAN, "Coffee Bean");
    add(EYE_BALL, "Eye Ball");
    add(FLOUR, "Flour");
    add(GRASS, "Grass");
    add(OLD_BRANCH, "Old Branch");
    add(PUMPKIN, "Pumpkin");
    add(ROTTEN_APPLE, "Rotten Apple");
    add(SALT, "Salt");
    add(SUGAR, "Sugar");
    add(TEA_LEVES, "Tea Leves");
    add(WORM, "Worm");
    return table;
}
