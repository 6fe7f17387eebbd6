#pragma once
// The buff kinds; only GUARD, TIME_SLOW and the combo have a picture and an effect.
#include <cstdint>
#include <string>

#include "catalogue/catalogue_table.hpp"
#include "engine/core/log.hpp"

class Buff {
  public:
    enum TYPE : std::int32_t {
        PROTECTION,
        GUARD,
        TIME_SLOW,
        TIME_FREEZE,
        INSTANT_FINISH,
        INSTANT_INGREDIENT,
        COMBO_TIME_SHOW_GUARD,
        EMPTY,
    };

    static const CatalogueTable<Buff> DATA;

    Buff(TYPE type, std::string sPrefab, std::string name)
        : type(type), sPrefab(std::move(sPrefab)), name(std::move(name)) {}
    // One record per entry, shared by reference.
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    static const Buff& Get(TYPE type) { return DATA[type]; }

    const TYPE type;
    // "" for the kinds that have no picture.
    const std::string sPrefab;
    const std::string name;

  private:
    friend class CatalogueTable<Buff>;
    static CatalogueTable<Buff>::Map makeTable();
};

BREW_ENUM_NAMES(Buff::TYPE, "PROTECTION", "GUARD", "TIME_SLOW", "TIME_FREEZE", "INSTANT_FINISH",
                "INSTANT_INGREDIENT", "COMBO_TIME_SHOW_GUARD", "EMPTY")

inline constexpr CatalogueTable<Buff> Buff::DATA{};
