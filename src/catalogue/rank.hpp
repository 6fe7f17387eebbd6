#pragma once
// The ranks from S (best, lowest value) down to F.
#include <cstdint>
#include <string>

#include "catalogue/catalogue_table.hpp"
#include "engine/core/log.hpp"

class Rank {
  public:
    enum TYPE : std::int32_t { S, A, B, C, D, E, F };

    static const CatalogueTable<Rank> DATA;

    Rank(TYPE type, std::string sPrefab, std::string sPrefabSketch, std::string name)
        : type(type),
          sPrefab(std::move(sPrefab)),
          sPrefabSketch(std::move(sPrefabSketch)),
          name(std::move(name)) {}
    // One record per entry, shared by reference.
    Rank(const Rank&) = delete;
    Rank& operator=(const Rank&) = delete;

    static const Rank& Get(TYPE type) { return DATA[type]; }

    const TYPE type;
    const std::string sPrefab;
    const std::string sPrefabSketch;
    const std::string name;

  private:
    friend class CatalogueTable<Rank>;
    static CatalogueTable<Rank>::Map makeTable();
};

BREW_ENUM_NAMES(Rank::TYPE, "S", "A", "B", "C", "D", "E", "F")

inline constexpr CatalogueTable<Rank> Rank::DATA{};
