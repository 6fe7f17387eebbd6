#pragma once
// The buffs an order can pay. What a buff does is its kind (code, orders/buff_kinds.cpp);
// which buffs there are and what they look and sound like is a table.
#include <cstdint>
#include <string>

#include "catalogue/catalogue_table.hpp"
#include "engine/core/log.hpp"

// The behaviours a buff can have; fixed 32-bit so the table's numbers stay stable.
enum class BuffKind : std::int32_t { none, shield, slow_clock, combo };
BREW_ENUM_NAMES(BuffKind, "none", "shield", "slow_clock", "combo")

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

    Buff(TYPE type, std::string sPrefab, std::string name, BuffKind kind = BuffKind::none)
        : type(type), sPrefab(std::move(sPrefab)), name(std::move(name)), kind(kind) {}
    // One record per entry, shared by reference.
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    static const Buff& Get(TYPE type) { return DATA[type]; }

    const TYPE type;
    // "" for the kinds that have no picture.
    const std::string sPrefab;
    const std::string name;
    const BuffKind kind;

  private:
    friend class CatalogueTable<Buff>;
    static CatalogueTable<Buff>::Map makeTable();
};

BREW_ENUM_NAMES(Buff::TYPE, "PROTECTION", "GUARD", "TIME_SLOW", "TIME_FREEZE", "INSTANT_FINISH",
                "INSTANT_INGREDIENT", "COMBO_TIME_SHOW_GUARD", "EMPTY")

inline constexpr CatalogueTable<Buff> Buff::DATA{};
