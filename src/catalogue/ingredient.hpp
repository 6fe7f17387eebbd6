#pragma once
// The thirteen ingredients that ride the conveyor into the cauldron.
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
    static CatalogueTable<Ingredient>::Map makeTable();
};

// The code's name of a value (the names the log prints); the data may add values past them.
inline std::string_view enumName(Ingredient::TYPE type) {
    const auto i = static_cast<std::size_t>(type);
    return i < std::size(Ingredient::CODE_NAMES) ? Ingredient::CODE_NAMES[i]
                                                 : std::string_view("?");
}

inline constexpr CatalogueTable<Ingredient> Ingredient::DATA{};
