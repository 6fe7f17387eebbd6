// The menu's recipe book as a player opens it: the candies met show their picture, name and
// recipe; the rest are locked shapes with no recipe; pages turn round in both directions.
#include <gtest/gtest.h>

#include "catalogue/candy.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "records/records_file.hpp"
#include "shell/recipe_book_view.hpp"
#include "support/harness.hpp"

namespace {

// Checks the recipe book at two levels: one test hands records straight to
// RecipeBookView::Entries, the other saves records to a temporary folder, loads the menu and taps
// through the page. The second depends on its order: data folder set, records saved, menu loaded,
// book opened. nameIn reads a cell's label and needs a cell that has a Name child with a Label.
std::string nameIn(const engine::SceneObject& cell) { return cell.find("Name")->get<engine::Label>()->text; }

TEST(RecipeBook, ACandyIsMetByItsIdOrByAGameThatBrewedIt) {
    records::Records r;
    // The unknown id must add no entry and count as no candy met.
    r.candiesMet = {"ABBRA", "NO_SUCH_CANDY"};
    // This map is keyed by display name, while candiesMet holds upper-case ids.
    r.bestPerCandy["Spween"] = 2;  // records kept before the book had ids
    const auto entries = RecipeBookView::Entries(r);
    ASSERT_EQ(entries.size(), Candy::DATA.size());
    std::vector<std::string> met;
    for (const auto& e : entries)
        if (e.met) met.push_back(e.candy->name);
    EXPECT_EQ(met, (std::vector<std::string>{"Abbra", "Spween"}));  // in the catalogue's order
}

TEST(RecipeBook, TheMenuPageShowsMetCandiesWithTheirRecipesAndTurnsRound) {
    engine::TestDataFolder folder;
    engine::setDataFolder(std::make_unique<engine::TestDataFolder>(folder.path()));
    records::Records r;
    r.candiesMet = {"PEANUT_BUTTER", "SPWEEN", "IMMORTAL_PUMPKIN"};
    // Saved before the menu loads, so that the page can count these three candies.
    ASSERT_TRUE(records::save(folder.path(), r));
    {
        testing_support::Harness h;
        ASSERT_TRUE(h.load("Main Menu"));
        // Outlasts the menu's fade from black, which takes about a second.
        h.run(1.1f);
        engine::World& w = *h.world;
        h.tap(w.find("View Main/Recipes")->worldPosition().xy());
        h.run(0.5f);
        ASSERT_TRUE(w.find("Recipes Card/View Recipes")->activeInHierarchy());
        EXPECT_EQ(w.find("Recipes Card/View Recipes/Count")->get<engine::Label>()->text,
                  "Candies met 3 / " + std::to_string(Candy::DATA.size()));
        engine::SceneObject& grid = *w.find("Recipes Card/View Recipes/Grid");
        // Collected afresh on each call and without destroyed children, so an index counts live
        // cells even after a page turn.
        auto cells = [&] {
            std::vector<engine::SceneObject*> out;
            for (const auto& c : grid.children())
                if (!c->destroyed()) out.push_back(c.get());
            return out;
        };
        ASSERT_EQ(cells().size(), RecipeBookView::kPerPage);

        const Candy& first = Candy::DATA[Candy::PEANUT_BUTTER];
        engine::SceneObject& met = *cells()[0];
        EXPECT_EQ(nameIn(met), first.name);
        EXPECT_FALSE(met.find("Lock")->activeSelf());
        EXPECT_EQ(met.find("Ingredients")->childCount(), first.basicIngredients.size());
        EXPECT_FALSE(met.find("Picture")->get<engine::Image>()->sprite.empty());
        engine::SceneObject& locked = *cells()[1];  // Abbra, not met
        EXPECT_EQ(nameIn(locked), "???");
        EXPECT_TRUE(locked.find("Lock")->activeSelf());
        EXPECT_EQ(locked.find("Ingredients")->childCount(), 0u);

        // Back from the first page is the last, which ends with the last candy.
        h.tap(w.find("Recipes Card/View Recipes/Previous")->worldPosition().xy());
        h.step(2);
        // Rounds up so that a part-filled last page counts: 10 candies at 4 a page would give 13 /
        // 4 = 3.
        const std::size_t pages = (Candy::DATA.size() + RecipeBookView::kPerPage - 1) / RecipeBookView::kPerPage;
        EXPECT_EQ(w.find("Recipes Card/View Recipes/Page")->get<engine::Label>()->text,
                  "Page " + std::to_string(pages) + " / " + std::to_string(pages));
        EXPECT_EQ(nameIn(*cells().back()), Candy::DATA[Candy::IMMORTAL_PUMPKIN].name);
        h.tap(w.find("Recipes Card/View Recipes/Next")->worldPosition().xy());
        h.step(2);
        EXPECT_EQ(w.find("Recipes Card/View Recipes/Page")->get<engine::Label>()->text, "Page 1 / " + std::to_string(pages));
        EXPECT_EQ(nameIn(*cells()[2]), Candy::DATA[Candy::SPWEEN].name);
    }
    // The harness has gone with its block, so its world ends before the folder is unset.
    engine::setDataFolder(nullptr);
}

}  // namespace
