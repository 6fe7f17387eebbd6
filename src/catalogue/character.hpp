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
    static CatalogueTable<Character>::Map makeTable();
};

// The code's name of a value (the names the log prints); the data may add values past them.
inline std::string_view enumName(Character::TYPE type) {
    const auto i = static_cast<std::size_t>(type);
    return i < std::size(Character::CODE_NAMES) ? Character::CODE_NAMES[i] : std::string_view("?");
}

inline constexpr CatalogueTable<Character> Character::DATA{};
