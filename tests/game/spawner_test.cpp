// The spawner's choice of ingredient, measured over many spawns in the running scene.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "catalogue/pool_object_util.hpp"
#include "conveyor/ingredient_script.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/image.hpp"
#include "game_scene.hpp"
#include "support/chi_square.hpp"

namespace {

using gametest::GameScene;
using I = Ingredient;

// Calls SpawnIngredient directly and reads the result from lastSpawnIngredientBox, which holds the
// newest item. The statistical test compares many spawns with the expected shares, and the
// boundary test picks seeds that force the exact draws around each limit. The remaining tests
// cover where an item is placed, an empty unlocked list, the two timing modes and an ingredient
// without a picture. The recipe steers the choice only in the PLAY state; otherwise the unlocked
// list alone decides.
struct Case {
    const char* name;
    bool inPlay;
    std::vector<I::TYPE> recipe;
    std::vector<I::TYPE> unlocked;
    std::vector<std::pair<I::TYPE, double>> shares;
};

// Each item is read and destroyed before the next spawn replaces the reference to it. Only items
// from the direct call are counted, so the counts add up to n even if the conveyor spawns one of
// its own during a step.
std::map<I::TYPE, int> spawnMany(GameScene& s, int n) {
    GameManager& gm = s.gm();
    std::map<I::TYPE, int> counts;
    for (int i = 0; i < n; ++i) {
        gm.SpawnIngredient();
        auto* mover = gm.spawner.lastSpawnIngredientBox->get<IngredientsMover>();
        ++counts[mover->ingredientScript->type];
        s.world().destroy(gm.spawner.lastSpawnIngredientBox.get());
        if (i % 200 == 199) s.h.step();  // lets the destroyed items go
    }
    return counts;
}

TEST(Spawner, FavoursTheNextNeededIngredients) {
    // The shares follow from two draws of 0 to 99. The first takes the next ingredient for 26 to
    // 99, which is 74 of 100. Of the other 0.26, the second draw gives 51 to 99 to the second
    // ingredient, 0.26 * 0.49 = 0.1274, and 0 to 50 to the third, 0.26 * 0.51 = 0.1326. With two
    // left, that last part is a random unlocked ingredient; with one left, the whole 0.26 is, here
    // 0.13 for each of two.
    const std::vector<Case> cases = {
        {"three or more left",
         true,
         {I::SALT, I::SUGAR, I::WORM, I::SALT},
         {I::GRASS},
         {{I::SALT, 0.74}, {I::SUGAR, 0.1274}, {I::WORM, 0.1326}}},
        {"two left",
         true,
         {I::SALT, I::SUGAR},
         {I::GRASS},
         {{I::SALT, 0.74}, {I::SUGAR, 0.1274}, {I::GRASS, 0.1326}}},
        {"one left",
         true,
         {I::SALT},
         {I::GRASS, I::WORM},
         {{I::SALT, 0.74}, {I::GRASS, 0.13}, {I::WORM, 0.13}}},
        {"outside play",
         false,
         {I::SALT, I::SUGAR},
         {I::GRASS, I::WORM, I::FLOUR},
         {{I::GRASS, 1 / 3.0}, {I::WORM, 1 / 3.0}, {I::FLOUR, 1 / 3.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene s(101);
        ASSERT_TRUE(s.startFirstOrder());
        GameManager& gm = s.gm();
        gm.session().currentOrder->ingredients = c.recipe;
        gm.session().listUnlockedIngredients.clear();
        for (I::TYPE t : c.unlocked) gm.session().listUnlockedIngredients.push_back(&I::DATA[t]);
        // The recipe stays in place, so this case also shows that it is ignored outside play.
        if (!c.inPlay) gm.session().currentState = GameManager::REWARDING_QUEST;

        const int n = 20000;
        auto counts = spawnMany(s, n);
        std::vector<int> observed;
        std::vector<double> shares;
        int listed = 0;
        for (auto [type, share] : c.shares) {
            // A type that never came reads as zero here, so it still takes part in the comparison.
            observed.push_back(counts[type]);
            shares.push_back(share);
            listed += counts[type];
        }
        // The chi-square test sees only the listed types. This sum catches any other type, since
        // one stray spawn leaves it below n.
        EXPECT_EQ(listed, n) << "an ingredient came that should not";
        // The shares must add up to 1, which leaves one degree of freedom less than there are
        // types: three shares are judged with two.
        EXPECT_LT(test_support::chiSquare(observed, shares),
                  test_support::chiSquareLimit(static_cast<int>(shares.size()) - 1));
    }
}

// The draw boundaries, by seeds whose first two draws are the ones wanted.
TEST(Spawner, DrawBoundaries) {
    struct Case {
        const char* name;
        std::vector<I::TYPE> recipe;
        std::function<bool(int r1, int r2)> draws;
        I::TYPE expected;
    };
    const std::vector<Case> cases = {
        {"r1 25 falls through", {I::SALT}, [](int r1, int) { return r1 == 25; }, I::GRASS},
        {"r1 26 takes the next", {I::SALT}, [](int r1, int) { return r1 == 26; }, I::SALT},
        {"r2 50 picks at random",
         {I::SALT, I::SUGAR},
         [](int r1, int r2) { return r1 < 26 && r2 == 50; },
         I::GRASS},
        {"r2 51 takes the second",
         {I::SALT, I::SUGAR},
         [](int r1, int r2) { return r1 < 26 && r2 == 51; },
         I::SUGAR},
    };
    GameScene s(5);
    ASSERT_TRUE(s.startFirstOrder());
    GameManager& gm = s.gm();
    // With grass as the only unlocked type, and absent from the recipes, a grass result proves
    // that the random choice was taken.
    gm.session().listUnlockedIngredients = {&I::DATA[I::GRASS]};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint64_t seed = 1;
        // Tries seeds from 1 upwards until the two draws fit. The first draw is stored before the
        // second is made, because the order in which call arguments are evaluated is not fixed. A
        // pair such as r1 < 26 with r2 == 50 fits about one seed in 385.
        for (;; ++seed) {
            engine::random::seed(seed);
            const int r1 = engine::random::range(0, 100);
            if (c.draws(r1, engine::random::range(0, 100))) break;
        }
        gm.session().currentOrder->ingredients = c.recipe;
        // Seeding again replays the same two draws inside SpawnIngredient. This works only while
        // the spawner makes them first, in this order and with the same range; another draw ahead
        // of them would shift the results.
        engine::random::seed(seed);
        gm.SpawnIngredient();
        EXPECT_EQ(gm.spawner.lastSpawnIngredientBox->get<IngredientsMover>()->ingredientScript->type,
                  c.expected);
    }
}

TEST(Spawner, ANewItemSitsAtTheSpawnerWithItsPictureAtItsOrigin) {
    GameScene s(3);
    GameManager& gm = s.gm();
    s.h.step();
    // Position and scale are checked before the next step, as the conveyor would already have
    // moved the item by then.
    gm.SpawnIngredient();
    engine::SceneObject& item = *gm.spawner.lastSpawnIngredientBox;
    EXPECT_EQ(item.parent(), gm.spawner.groupIngredientsMover.get());
    EXPECT_EQ(item.localPosition, gm.spawner.ingredientsSpawnerBox->localPosition);
    EXPECT_EQ(item.localScale, (engine::Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(item.localRotation.z, 0);
    s.h.step();  // the template's placeholder goes at the end of the frame
    ASSERT_EQ(gametest::liveChildren(item), 1u);
    const engine::SceneObject& picture = *item.child(0);
    EXPECT_EQ(&picture, &item.get<IngredientsMover>()->ingredientScript->object());
    EXPECT_EQ(picture.localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(picture.localScale, (engine::Vec3{1, 1, 1}));
}

TEST(Spawner, NothingUnlockedSpawnsNothing) {
    GameScene s(3);
    GameManager& gm = s.gm();
    gm.session().listUnlockedIngredients.clear();
    // Dropping the reference first means that an item spawned earlier cannot be mistaken for a new
    // one.
    gm.spawner.lastSpawnIngredientBox.reset();
    gm.SpawnIngredient();
    EXPECT_FALSE(gm.spawner.lastSpawnIngredientBox);
}

TEST(Spawner, GapModeSpawnsEveryFiftyUnitsAndCooldownModeEveryPointThreeSeconds) {
    GameScene s(3);
    GameManager& gm = s.gm();
    // Gap mode: 50 units at 100 units/s, a spawn once the newest item is more than 50 away.
    s.h.step();
    engine::Ref<engine::SceneObject> first = gm.spawner.lastSpawnIngredientBox;
    ASSERT_TRUE(first);
    // The first wait only lines the count up with a fresh spawn; the second measures a whole gap.
    // 50 units take 0.5 s, or 30 frames at 60 a second, and one more to be past the limit. The cap
    // of 100 frames turns a missing spawn into a failure instead of an endless loop.
    int frames = 0;
    while (gm.spawner.lastSpawnIngredientBox == first && frames < 100) s.h.step(), ++frames;
    first = gm.spawner.lastSpawnIngredientBox;
    frames = 0;
    while (gm.spawner.lastSpawnIngredientBox == first && frames < 100) s.h.step(), ++frames;
    EXPECT_NEAR(frames, 31, 1) << frames;
    EXPECT_NEAR(first->localPosition.x - gm.spawner.ingredientsSpawnerBox->localPosition.x, 50, 2);

    gm.spawner.isIngredientSpawnUsingGap = false;
    // A cooldown of zero makes the first spawn due at once. The 60 steps of 0.05 s cover 3 s, with
    // six steps to each 0.3 s cooldown.
    gm.spawner.ingredientsCooldown = 0;
    int spawns = 0;
    engine::Ref<engine::SceneObject> last = gm.spawner.lastSpawnIngredientBox;
    for (int i = 0; i < 60; ++i) {
        s.h.step(1, 0.05f);
        if (!(gm.spawner.lastSpawnIngredientBox == last)) ++spawns, last = gm.spawner.lastSpawnIngredientBox;
    }
    // 3 s at one spawn per 0.3 s, the first at once; rounding may push the last past the end.
    EXPECT_GE(spawns, 9);
    EXPECT_LE(spawns, 10);
}

}  // namespace

TEST(Spawner, AnIngredientWithoutItsPictureStillRidesAsAPlainTile) {
    GameScene s(3);
    GameManager& gm = s.gm();
    s.h.step();
    // The cache's answer for a template file that is not there.
    PoolObjectUtil::poolObject[I::DATA[I::WORM].sPrefab] = nullptr;
    gm.session().listUnlockedIngredients = {&I::DATA[I::WORM]};
    // Outside play the recipe has no say, so worm, the only unlocked type, is certain to be
    // chosen.
    gm.session().currentState = GameManager::REWARDING_QUEST;
    gm.SpawnIngredient();
    engine::SceneObject& item = *gm.spawner.lastSpawnIngredientBox;
    auto* mover = item.get<IngredientsMover>();
    // The script must be there even without the template, because the type is read from it. The
    // image then sits on the item itself instead of on a picture child.
    ASSERT_TRUE(mover->ingredientScript);
    EXPECT_EQ(mover->ingredientScript->type, I::WORM);
    EXPECT_NE(item.get<engine::Image>(), nullptr);
    // The pool is static and outlives the scene, so the null entry has to go or later tests in the
    // process would find worm's template missing.
    PoolObjectUtil::clearPool();
}
