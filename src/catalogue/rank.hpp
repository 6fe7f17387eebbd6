#pragma once
// The ranks from S (best, lowest value) down to F.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "catalogue/catalogue_table.hpp"
#include "engine/core/log.hpp"

class Rank {
  public:
    enum TYPE : std::int32_t { S, A, B, C, D, E, F };
    // Every value the code names, spelled as the data and the log spell it.
    static constexpr std::string_view CODE_NAMES[] = {"S", "A", "B", "C", "D", "E", "F"};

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
    // The rows read from the catalogue files.
    static const CatalogueTable<Rank>::Map& table();
};

// The code's name of a value (the log prints these), else the data's id for a value it added.
std::string_view enumName(Rank::TYPE type);

inline constexpr CatalogueTable<Rank> Rank::DATA{};
