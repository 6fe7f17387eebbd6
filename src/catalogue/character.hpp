#pragma once
// The customers who place the orders.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "catalogue/catalogue_table.hpp"
#include "engine/core/log.hpp"

class Character {
  public:
    enum TYPE : std::int32_t { JACK, HAU, RICK };
    // Every value the code names, spelled as the data and the log spell it.
    static constexpr std::string_view CODE_NAMES[] = {"JACK", "HAU", "RICK"};

    static const CatalogueTable<Character> DATA;

    Character(TYPE type, std::string sPrefab, std::string name, float weight = 100.0f)
        : type(type), sPrefab(std::move(sPrefab)), name(std::move(name)), weight(weight) {}
    // One record per entry, shared by reference.
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    // A customer drawn with equal weights; JACK when the draw yields nothing.
    static const Character& GetRandom();

    const TYPE type;
    const std::string sPrefab;
    const std::string name;
    // How likely the customer is to come, against the others' weights.
    const float weight;

  private:
    friend class CatalogueTable<Character>;
    // The rows read from the catalogue files.
    static const CatalogueTable<Character>::Map& table();
};

// The code's name of a value (the log prints these), else the data's id for a value it added.
std::string_view enumName(Character::TYPE type);

inline constexpr CatalogueTable<Character> Character::DATA{};
