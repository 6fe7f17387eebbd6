/*
 * Serves candies from the shipped catalogue; the starter is stored there as a key and resolved
 * through DATA.
 */
#include "catalogue/candy.hpp"

#include "catalogue/catalogue.hpp"

const Candy& Candy::StarterCandy() {
    return DATA[catalogue::shipped().starter];
}

const CatalogueTable<Candy>::Map& Candy::table() {
    return catalogue::shipped().candies;
}

std::string_view enumName(Candy::TYPE type) {
    return catalogue::nameOf(Candy::CODE_NAMES, "candy", type);
}
