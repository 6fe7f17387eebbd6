/*
 * Both functions hand over to the shipped catalogue, which holds the ingredient rows and resolves
 * their names.
 */
#include "catalogue/ingredient.hpp"

#include "catalogue/catalogue.hpp"

const CatalogueTable<Ingredient>::Map& Ingredient::table() {
    return catalogue::shipped().ingredients;
}

std::string_view enumName(Ingredient::TYPE type) {
    return catalogue::nameOf(Ingredient::CODE_NAMES, "ingredient", type);
}
