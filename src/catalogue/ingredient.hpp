#pragma once
// The ingredients that ride the conveyor into the cauldron (assets/catalogue/ingredients.json).
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "catalogue/catalogue_table.hpp"
#include "engine/core/log.hpp"

class Ingredient {
  public:
    enum TYPE : std::int32_t {
        BIRD_HEART,
        CHOCOLATE,
        COFFEE_BEAN,
        EYE_BALL,
        FLOUR,
        GRASS,
        OLD_BRANCH,
        PUMPKIN,
        ROTTEN_APPLE,
        SALT,
        SUGAR,
        TEA_LEVES,
        WORM,
    };
    // Every value the code names, spelled as the data and the log spell it.
    static constexpr std::string_view CODE_NAMES[] = {
        "BIRD_HEART", "CHOCOLATE",    "COFFEE_BEAN", "EYE_BALL", "FLOUR",     "GRASS", "OLD_BRANCH",
        "PUMPKIN",    "ROTTEN_APPLE", "SALT",        "SUGAR",    "TEA_LEVES", "WORM"};

    static const CatalogueTable<Ingredient> DATA;

    Ingredient(TYPE type, std::string sPrefab, std::string name)
        : type(type), sPrefab(std::move(sPrefab)), name(std::move(name)) {}
    // One record per entry, shared by reference.
    Ingredient(const Ingredient&) = delete;
    Ingredient& operator=(const Ingredient&) = delete;

    const TYPE type;
    const std::string sPrefab;
    const std::string name;

  private:
    friend class CatalogueTable<Ingredient>;
    // The rows read from the catalogue files.
    static const CatalogueTable<Ingredient>::Map& table();
};

// The code's name of a value (the log prints these), else the data's id for a value it added.
std::string_view enumName(Ingredient::TYPE type);

inline constexpr CatalogueTable<Ingredient> Ingredient::DATA{};
