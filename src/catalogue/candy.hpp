#pragma once
// The candies and their recipes (assets/catalogue/candies.json); the milestones say which
// are ever ordered.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_table.hpp"
#include "catalogue/ingredient.hpp"
#include "engine/core/log.hpp"

class Candy {
  public:
    enum TYPE : std::int32_t {
        PEANUT_BUTTER,
        ABBRA,
        SPWEEN,
        COLORADO,
        TEENY,
        HEDDY_S_LOAK,
        ARMANTLE,
        FLOORU,
        DIAR_COW,
        HOLLOW,
        HORC,
        CRUXIES,
        DUMB_CAN,
        ROSE_FURRY,
        KRIXAR,
        FLOURGUM,
        RED_POTION,
        FIRE_SKEETER,
        FIRE_AMSIL,
        BROWN_RUBY,
        IMMORTAL_PUMPKIN,
    };
    // Every value the code names, spelled as the data and the log spell it.
    static constexpr std::string_view CODE_NAMES[] = {
        "PEANUT_BUTTER", "ABBRA",      "SPWEEN",          "COLORADO", "TEENY",      "HEDDY_S_LOAK",
        "ARMANTLE",      "FLOORU",     "DIAR_COW",        "HOLLOW",   "HORC",       "CRUXIES",
        "DUMB_CAN",      "ROSE_FURRY", "KRIXAR",          "FLOURGUM", "RED_POTION", "FIRE_SKEETER",
        "FIRE_AMSIL",    "BROWN_RUBY", "IMMORTAL_PUMPKIN"};

    static const CatalogueTable<Candy> DATA;

    Candy(TYPE type, std::string sPrefab, std::string name,
          std::vector<Ingredient::TYPE> basicIngredients)
        : type(type),
          sPrefab(std::move(sPrefab)),
          name(std::move(name)),
          basicIngredients(std::move(basicIngredients)) {}
    // One record per entry, shared by reference.
    Candy(const Candy&) = delete;
    Candy& operator=(const Candy&) = delete;

    // The candy of every game's first order and the fallback of every candy choice.
    static const Candy& StarterCandy();

    const TYPE type;
    const std::string sPrefab;
    const std::string name;
    // The recipe, in the order the ingredients go into the cauldron.
    const std::vector<Ingredient::TYPE> basicIngredients;

  private:
    friend class CatalogueTable<Candy>;
    // The rows read from the catalogue files.
    static const CatalogueTable<Candy>::Map& table();
};

// The code's name of a value (the log prints these), else the data's id for a value it added.
std::string_view enumName(Candy::TYPE type);

inline constexpr CatalogueTable<Candy> Candy::DATA{};
