#pragma once
// The customers who place the orders.
#include <cstdint>
#include <string>

#include "catalogue/catalogue_table.hpp"
#include "engine/core/log.hpp"

class Character {
  public:
    enum TYPE : std::int32_t { JACK, HAU, RICK };

    static const CatalogueTable<Character> DATA;

    Character(TYPE type, std::string sPrefab, std::string name)
        : type(type), sPrefab(std::move(sPrefab)), name(std::move(name)) {}
    // One record per entry, shared by reference.
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    // A customer drawn with equal weights; JACK when the draw yields nothing.
    static const Character& GetRandom();

    const TYPE type;
    const std::string sPrefab;
    const std::string name;

  private:
    friend class CatalogueTable<Character>;
    static CatalogueTable<Character>::Map makeTable();
};

BREW_ENUM_NAMES(Character::TYPE, "JACK", "HAU", "RICK")

inline constexpr CatalogueTable<Character> Character::DATA{};
