/*
 * Pins the contents and the basic rules of the catalogue tables: their keys, names, prefab paths,
 * recipes and how enum values print. It also checks that lookups hand out the tables' own records,
 * which lets other code compare records by address. The tests read shared tables and do not change
 * them, so their order does not matter. The last one draws customers from the seeded random
 * generator and applies a statistical test to the counts.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/buff.hpp"
#include "catalogue/candy.hpp"
#include "catalogue/character.hpp"
#include "catalogue/ingredient.hpp"
#include "catalogue/rank.hpp"
#include "engine/core/random.hpp"
#include "support/chi_square.hpp"

namespace {

// Lists a table's keys in the order it is walked and, on the way, checks that each record carries
// the key it is filed under. It works for each table because their enums convert to int.
template <class Table>
std::vector<int> keysOf(const Table& table) {
    std::vector<int> keys;
    for (const auto& [type, record] : table) {
        EXPECT_EQ(record.type, type) << "record filed under another key";
        keys.push_back(type);
    }
    return keys;
}

// The last value is included: zeroTo(2) gives 0, 1, 2. Callers can therefore pass the last enum
// value itself.
std::vector<int> zeroTo(int last) {
    std::vector<int> v;
    for (int i = 0; i <= last; ++i) v.push_back(i);
    return v;
}

// Comparing with the full run from 0 covers several rules at once: a gap, a missing type, a wrong
// order or an extra record would each make the lists differ. Adding a type after the last one
// named here means changing that line too.
TEST(Catalogue, TablesHoldEveryTypeInAscendingOrder) {
    EXPECT_EQ(keysOf(Ingredient::DATA), zeroTo(Ingredient::WORM));
    EXPECT_EQ(keysOf(Candy::DATA), zeroTo(Candy::IMMORTAL_PUMPKIN));
    EXPECT_EQ(keysOf(Buff::DATA), zeroTo(Buff::EMPTY));
    EXPECT_EQ(keysOf(Rank::DATA), zeroTo(Rank::F));
    EXPECT_EQ(keysOf(Character::DATA), zeroTo(Character::RICK));
}

TEST(Catalogue, IngredientsAreNamedByTheirEnumAndPathedBySpacedWords) {
    struct Row {
        Ingredient::TYPE type;
        const char* path;
        const char* name;
    };
    // The two texts follow different spellings: the name keeps the enum's capitals and
    // underscores, while the path has capitalised words with spaces, as in BIRD_HEART and "Bird
    // Heart". TEA_LEVES is spelt the same way in the code, the path and the name, so correcting it
    // in one place would break the match.
    for (const Row& row :
         {Row{Ingredient::BIRD_HEART, "Prefabs/Ingredient/Bird Heart", "BIRD_HEART"},
          Row{Ingredient::COFFEE_BEAN, "Prefabs/Ingredient/Coffee Bean", "COFFEE_BEAN"},
          Row{Ingredient::TEA_LEVES, "Prefabs/Ingredient/Tea Leves", "TEA_LEVES"},
          Row{Ingredient::WORM, "Prefabs/Ingredient/Worm", "WORM"}}) {
        EXPECT_EQ(Ingredient::DATA[row.type].sPrefab, row.path);
        EXPECT_EQ(Ingredient::DATA[row.type].name, row.name);
    }
}

TEST(Catalogue, CandyRecipesKeepTheirOrder) {
    using I = Ingredient;
    struct Row {
        Candy::TYPE type;
        const char* name;
        const char* path;
        std::vector<I::TYPE> recipe;
    };
    // Three candies have this same recipe, so it is written once.
    const std::vector<I::TYPE> shared = {I::GRASS, I::OLD_BRANCH, I::EYE_BALL};
    const std::vector<Row> rows = {
        {Candy::PEANUT_BUTTER,
         "Peanut Butter",
         "Prefabs/Candy/Peanut Butter",
         {I::GRASS, I::OLD_BRANCH, I::WORM}},
        {Candy::ABBRA, "Abbra", "Prefabs/Candy/Abbra", {I::GRASS, I::OLD_BRANCH, I::WORM, I::SALT}},
        {Candy::SPWEEN, "Spween", "Prefabs/Candy/Spween", {I::WORM, I::SUGAR, I::CHOCOLATE}},
        {Candy::COLORADO,
         "Colorado",
         "Prefabs/Candy/Colorado",
         {I::OLD_BRANCH, I::CHOCOLATE, I::WORM, I::ROTTEN_APPLE}},
        {Candy::TEENY,
         "Teeny",
         "Prefabs/Candy/Teeny",
         {I::SALT, I::CHOCOLATE, I::TEA_LEVES, I::SUGAR, I::ROTTEN_APPLE}},
        {Candy::HEDDY_S_LOAK,
         "Heddy's Loak",
         "Prefabs/Candy/Heddy's Loak",
         {I::SUGAR, I::FLOUR, I::GRASS, I::EYE_BALL, I::BIRD_HEART, I::ROTTEN_APPLE, I::WORM}},
        {Candy::ARMANTLE, "ARMANTLE", "Prefabs/Candy/Armantle", shared},
        {Candy::DIAR_COW, "DIAR_COW", "Prefabs/Candy/Diar Cow", shared},
        {Candy::IMMORTAL_PUMPKIN, "IMMORTAL_PUMPKIN", "Prefabs/Candy/Immortal Pumpkin", shared},
    };
    for (const Row& row : rows) {
        const Candy& candy = Candy::DATA[row.type];
        EXPECT_EQ(candy.name, row.name);
        EXPECT_EQ(candy.sPrefab, row.path);
        // Vectors are equal only if their elements match in order, so the same ingredients listed
        // differently fail here.
        EXPECT_EQ(candy.basicIngredients, row.recipe) << row.name;
    }
}

TEST(Catalogue, NoRecipeNeedsCoffeeBeanOrPumpkin) {
    for (const auto& [type, candy] : Candy::DATA) {
        // An empty recipe would pass the loop below without a single check, so it is ruled out
        // first.
        EXPECT_FALSE(candy.basicIngredients.empty()) << candy.name;
        for (Ingredient::TYPE i : candy.basicIngredients) {
            EXPECT_NE(i, Ingredient::COFFEE_BEAN) << candy.name;
            EXPECT_NE(i, Ingredient::PUMPKIN) << candy.name;
        }
    }
}

TEST(Catalogue, BuffsRanksAndCustomers) {
    EXPECT_EQ(Buff::Get(Buff::TIME_FREEZE).sPrefab, "");
    EXPECT_EQ(Buff::Get(Buff::TIME_FREEZE).name, "TIME_FREEZE");
    EXPECT_EQ(Buff::Get(Buff::COMBO_TIME_SHOW_GUARD).sPrefab, "Prefabs/Buff/Combo");
    EXPECT_EQ(Buff::Get(Buff::COMBO_TIME_SHOW_GUARD).name, "Combo Time Slow + Guard");
    EXPECT_EQ(Buff::Get(Buff::TIME_SLOW).sPrefab, "Prefabs/Buff/Time Slow");
    EXPECT_EQ(Buff::Get(Buff::GUARD).name, "Guard");
    EXPECT_EQ(Rank::Get(Rank::F).sPrefabSketch, "Prefabs/Rank/F Sketch");
    EXPECT_EQ(Rank::Get(Rank::S).sPrefab, "Prefabs/Rank/S");
    EXPECT_EQ(Rank::Get(Rank::B).name, "B");
    EXPECT_EQ(Character::DATA[Character::HAU].sPrefab, "Prefabs/Character/Hau");
    EXPECT_EQ(Character::DATA[Character::RICK].name, "Rick");
}

TEST(Catalogue, RecordsAreSharedNotCopied) {
    // Addresses are compared, not contents. Two calls must give the same object, and it must be
    // the one in the table.
    EXPECT_EQ(&Candy::StarterCandy(), &Candy::StarterCandy());
    EXPECT_EQ(&Candy::StarterCandy(), &Candy::DATA[Candy::PEANUT_BUTTER]);
    EXPECT_EQ(&Buff::Get(Buff::GUARD), &Buff::DATA[Buff::GUARD]);
    EXPECT_EQ(&Rank::Get(Rank::C), &Rank::DATA[Rank::C]);
    // Deleting the copy constructor turns an accidental copy, such as auto instead of const auto&,
    // into a compile error. These lines keep that from being undone unnoticed.
    static_assert(!std::is_copy_constructible_v<Candy>);
    static_assert(!std::is_copy_constructible_v<Ingredient>);
}

TEST(Catalogue, EnumsPrintByName) {
    EXPECT_EQ(fmt::format("{0}", Candy::PEANUT_BUTTER), "PEANUT_BUTTER");
    EXPECT_EQ(fmt::format("{0}", Ingredient::TEA_LEVES), "TEA_LEVES");
    EXPECT_EQ(fmt::format("{0}", Buff::COMBO_TIME_SHOW_GUARD), "COMBO_TIME_SHOW_GUARD");
    EXPECT_EQ(fmt::format("{0}", Rank::S), "S");
    EXPECT_EQ(fmt::format("{0}", Character::HAU), "HAU");
    // The width and the sign of the enums are fixed at compile time: four bytes for candies and a
    // signed type for ranks.
    static_assert(sizeof(Candy::TYPE) == 4 && std::is_signed_v<std::underlying_type_t<Rank::TYPE>>);
}

TEST(Catalogue, CustomersAreEquallyLikely) {
    // The fixed seed makes the draws the same on each run, so this test cannot fail now and then
    // by chance.
    engine::random::seed(7);
    // One counter for each customer, indexed by type, so the size must grow with the character
    // table or the loop below would write past the end.
    std::vector<int> counts(3, 0);
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) ++counts[Character::GetRandom().type];
    // With 30000 draws, 10000 are expected for each of three customers. Counts of 10100, 9950 and
    // 9950 would give 1 + 0.25 + 0.25 = 1.5; the more uneven the draws, the larger the sum. The
    // limit is asked for 2 degrees of freedom, one less than the number of customers, because the
    // last count follows from the others.
    EXPECT_LT(test_support::chiSquare(counts, test_support::uniformShares(3)),
              test_support::chiSquareLimit(2));
    // A returned customer is the table's own record.
    const Character& customer = Character::GetRandom();
    EXPECT_EQ(&customer, &Character::DATA[customer.type]);
}

}  // namespace
