#pragma once
// The thirteen ingredients that ride the conveyor into the cauldron.
#include <cstdint>
#include <string>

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
    static CatalogueTable<Ingredient>::Map makeTable();
};

BREW_ENUM_NAMES(Ingredient::TYPE, "BIRD_HEART", "CHOCOLATE", "COFFEE_BEAN", "EYE_BALL", "FLOUR",
                "GRASS", "OLD_BRANCH", "PUMPKIN", "ROTTEN_APPLE", "SALT", "SUGAR", "TEA_LEVES",
                "WORM")

inline constexpr CatalogueTable<Ingredient> Ingredient::DATA{};
