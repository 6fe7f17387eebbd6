/*
 * Both functions hand over to the shipped catalogue for the rank rows and names.
 */
#include "catalogue/rank.hpp"

#include "catalogue/catalogue.hpp"

const CatalogueTable<Rank>::Map& Rank::table() {
    return catalogue::shipped().ranks;
}

std::string_view enumName(Rank::TYPE type) {
    return catalogue::nameOf(Rank::CODE_NAMES, "rank", type);
}
