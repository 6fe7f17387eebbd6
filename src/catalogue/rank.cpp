#include "catalogue/rank.hpp"

CatalogueTable<Rank>::Map Rank::makeTable() {
    CatalogueTable<Rank>::Map table;
    for (TYPE type : {S, A, B, C, D, E, F}) {
        const std::string letter(enumName(type));
        table.try_emplace(type, type, "Prefabs/Rank/" + letter,
                          "Prefabs/Rank/" + letter + " Sketch", letter);
    }
    return table;
}
