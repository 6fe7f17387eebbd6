#pragma once
// The first game's guided order as data (assets/tutorial/lesson.json): the recipe it asks
// for, a prompt for each ingredient, what a wrong one and the finished order say.
#include <string>
#include <vector>

#include "catalogue/ingredient.hpp"

namespace tutorial {

struct Lesson {
    static constexpr const char* FILE = "tutorial/lesson.json";

    // Ingredient ids in order; empty keeps the order the game drew.
    std::vector<Ingredient::TYPE> recipe;
    // One prompt per ingredient still to deliver ("{0}": its name); the last serves the rest.
    std::vector<std::string> steps;
    std::string wrong;
    std::string done;
    // How long the wrong and done prompts stay up.
    float wrongSeconds = 2.5f;
    float doneSeconds = 4;

    // The prompt before the n-th ingredient (from 0).
    std::string step(std::size_t delivered, const std::string& ingredient) const;
    static std::string fill(const std::string& text, const std::string& ingredient);
    // An ingredient's name as a prompt says it ("OLD_BRANCH": "old branch").
    static std::string spoken(const std::string& name);

    // The shipped lesson; a problem is one line naming the entry, and what is missing falls
    // back to plain prompts (the guided order never goes without one).
    static const Lesson& shipped();
    static Lesson read(const std::string& file);
};

}  // namespace tutorial
