// The practice scene run headless from its data: loading, firing, hits and the goal's sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/body.hpp"
#include "engine/ui/animator.hpp"
#include "audio/game_sounds.hpp"
#include "engine/physics/zone.hpp"
#include "engine/tween/named_path.hpp"
#include "engine/ui/image.hpp"
#include "engine/platform/device.hpp"
#include "shell/quit_game_script.hpp"
#include "shooter/shooter_static_manager.hpp"
#include "support/harness.hpp"
#include "support/held_back.hpp"

using engine::Vec2;
using engine::Vec3;

namespace {

class ShooterScene : public ::testing::Test {
  protected:
    ShooterScene() : h(5) {
        loaded = h.load("Shooter");
        if (engine::SceneObject* o = h.world->find("Shooter")) manager = o->get<ShooterStaticManager>();
    }

    std::vector<Ammo*> projectiles() const {
        std::vector<Ammo*> out;
        h.world->forEachObject([&](engine::SceneObject& o) {
            if (auto* a = o.get<Ammo>(); a && !o.destroyed()) out.push_back(a);
        });
        return out;
    }
    void pointerDown() { h.world->input().pushPointerDown({540, 960}); }
    void pointerUp() { h.world->input().pushPointerUp({540, 960}); }
    Vec3 center() const { return manager->centerPoint->worldPosition(); }
    static float speedOf(const Ammo& a) { return a.object().get<engine::Body2D>()->velocity().length(); }

    testing_support::Harness h;
    bool loaded = false;
    ShooterStaticManager* manager = nullptr;
};

TEST_F(ShooterScene, LoadsAProjectileWithAnIngredientPictureInTheFirstFrame) {
    ASSERT_TRUE(loaded);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->listUnlockedIngredients.size(), Ingredient::DATA.size());
    EXPECT_EQ(manager->listUnlockedIngredients.front()->type, Ingredient::BIRD_HEART);
    EXPECT_EQ(manager->listUnlockedIngredients.back()->type, Ingredient::WORM);
    EXPECT_EQ(manager->goal->centerTarget.get(), manager->centerPoint.get());
    EXPECT_FALSE(manager->currentAmmo);

    h.step();
    ASSERT_TRUE(manager->currentAmmo);
    engine::SceneObject& ammo = manager->currentAmmo->object();
    EXPECT_EQ(ammo.worldPosition(), center());
    const engine::Sprite& sprite = ammo.get<engine::Image>()->sprite;
    ASSERT_FALSE(sprite.empty());
    EXPECT_EQ(sprite.path().rfind("Sprites/Ingredients/", 0), 0u) << sprite.path();
    EXPECT_GE(ammo.get<engine::PolygonZone2D>()->points.size(), 3u);
    EXPECT_EQ(manager->currentAmmo->goalCollider.get(), manager->goal->goalColliderArea.get());
    EXPECT_TRUE(h.logged("Ammo Object " + sprite.path().substr(20)));
    // Only the picture's sprite was wanted: its copy is gone.
    h.step();
    EXPECT_EQ(projectiles().size(), 1u);
}

TEST_F(ShooterScene, EachPressFiresOnceAndHoldingDoesNotRefire) {
    h.step();
    Ammo* first = manager->currentAmmo.get();
    pointerDown();
    h.step();
    EXPECT_FALSE(manager->currentAmmo);
    EXPECT_TRUE(manager->buttonDown);
    EXPECT_GT(first->object().get<engine::Body2D>()->velocity().x, 0);
    EXPECT_NEAR(first->object().get<engine::Body2D>()->velocity().y, 0, 1e-4);

    // Held for half a second: the next projectile is loaded in the next frame and waits.
    h.step(30);
    ASSERT_TRUE(manager->currentAmmo);
    Ammo* second = manager->currentAmmo.get();
    EXPECT_EQ(speedOf(*second), 0);
    EXPECT_EQ(second->object().worldPosition(), center());
    EXPECT_GT(first->object().worldPosition().x, center().x + 100);

    pointerUp();
    h.step();
    EXPECT_FALSE(manager->buttonDown);
    EXPECT_EQ(manager->currentAmmo.get(), second);
    pointerDown();
    pointerUp();
    h.step();
    EXPECT_FALSE(manager->currentAmmo);
    EXPECT_GT(speedOf(*second), 0);
    EXPECT_EQ(projectiles().size(), 2u);
}

TEST_F(ShooterScene, APressInTheFrameAProjectileIsMadeFiresItAtOnce) {
    pointerDown();
    pointerUp();
    h.step();
    std::vector<Ammo*> made = projectiles();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(manager->currentAmmo);
    EXPECT_GT(speedOf(*made[0]), 0);
}

TEST_F(ShooterScene, AProjectileInTheGoalGoesTenSecondsLaterAndOneElsewhereStays) {
    engine::SceneObject& post = h.world->create("Other Zone");
    post.localPosition = {540, 300, 0};
    post.add<engine::BoxZone2D>().size = {200, 200};
    h.step();
    Ammo* hit = manager->currentAmmo.get();
    pointerDown();
    pointerUp();
    h.step(2);
    Ammo* elsewhere = manager->currentAmmo.get();
    pointerDown();
    pointerUp();
    h.step();
    ASSERT_TRUE(hit && elsewhere && hit != elsewhere);
    engine::Ref<Ammo> hitRef(hit), elsewhereRef(elsewhere);
    int chimes = 0;
    game_sounds::setListener(*h.world, [&](std::string_view, std::string_view name) { chimes += name == MusicData::SFX_INGREDIENT_RIGHT; });
    // Put each projectile into its zone, as a flight there would.
    Vec2 goalAt = manager->goal->goalColliderArea->bounds().center;
    hit->object().setWorldPosition({goalAt.x, goalAt.y, 0});
    elsewhere->object().setWorldPosition({540, 300, 0});
    elsewhere->object().get<engine::Body2D>()->setVelocity({0, 0});
    h.step();
    // The net gives and chimes at once, for the hit only.
    EXPECT_EQ(chimes, 1);
    EXPECT_EQ(manager->goal->object().get<engine::Animator>()->currentTrigger(), "Caught");
    game_sounds::setListener(*h.world, nullptr);
    h.run(9.9f);
    EXPECT_TRUE(hitRef);
    h.step(8);
    EXPECT_FALSE(hitRef);
    h.run(5);
    EXPECT_TRUE(elsewhereRef);
}

TEST_F(ShooterScene, ShotsFlyRightAndSomeCatchTheSweepingGoal) {
    int caught = 0;
    game_sounds::setListener(*h.world, [&](std::string_view, std::string_view name) { caught += name == MusicData::SFX_INGREDIENT_RIGHT; });
    // A shot every half second through one pass of the goal.
    std::vector<engine::Ref<Ammo>> fired;
    for (int i = 0; i < 20; ++i) {
        h.step(29);
        if (manager->currentAmmo) fired.emplace_back(manager->currentAmmo.get());
        pointerDown();
        pointerUp();
        h.step();
    }
    ASSERT_EQ(fired.size(), 20u);
    for (auto& a : fired) {
        if (!a) continue;
        EXPECT_GT(a->object().worldPosition().x, center().x) << "a shot flies to the right";
    }
    h.run(11);
    game_sounds::setListener(*h.world, nullptr);
    EXPECT_GT(caught, 0);
    EXPECT_LT(caught, 20);
    // Caught ones went 10 s after the catch, the misses as they left the screen.
    for (auto& a : fired) EXPECT_FALSE(a) << a->object().worldPosition().x;
}

// Distance along the path at each node, and the point at a given distance.
struct Polyline {
    explicit Polyline(std::vector<Vec3> p) : points(std::move(p)) {
        at.push_back(0);
        for (std::size_t i = 1; i < points.size(); ++i) at.push_back(at.back() + (points[i] - points[i - 1]).length());
    }
    Vec3 pointAt(float fraction) const {
        float d = fraction * at.back();
        std::size_t i = 1;
        while (i + 1 < points.size() && at[i] < d) ++i;
        return Vec3::lerp(points[i - 1], points[i], (d - at[i - 1]) / (at[i] - at[i - 1]));
    }
    std::vector<Vec3> points;
    std::vector<float> at;
};

TEST_F(ShooterScene, TheGoalSweepsPath2TenSecondsEachWayAtEvenSpeedFacingTheCentre) {
    Polyline path(engine::NamedPath::find(*h.world, "Path2"));
    ASSERT_GE(path.points.size(), 2u);
    engine::SceneObject& goal = manager->goal->object();
    EXPECT_EQ(goal.worldPosition(), path.points.front());
    // The right half of the screen, from near the top to near the bottom.
    for (Vec3 p : path.points) EXPECT_GT(p.x, 540);

    struct Moment {
        int frame;  // at 60 frames a second
        float along;  // share of the path covered, no easing
    };
    const Moment moments[] = {{6, 0.01f}, {60, 0.1f}, {300, 0.5f}, {570, 0.95f}, {600, 1.0f},
                              {606, 0.99f}, {900, 0.5f}, {1194, 0.01f}, {1200, 0.0f}, {1260, 0.1f}};
    int frame = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.frame);
        h.step(m.frame - frame);
        frame = m.frame;
        Vec3 expected = path.pointAt(m.along);
        EXPECT_NEAR(goal.worldPosition().x, expected.x, 0.5f);
        EXPECT_NEAR(goal.worldPosition().y, expected.y, 0.5f);
        // Its mouth (local +y) points at the centre point.
        Vec3 mouth = goal.toWorld({0, 1, 0}) - goal.worldPosition();
        Vec3 toCenter = center() - goal.worldPosition();
        float cross = mouth.x * toCenter.y - mouth.y * toCenter.x;
        float dot = mouth.x * toCenter.x + mouth.y * toCenter.y;
        EXPECT_NEAR(std::atan2(cross, dot), 0, 0.01f);
    }
}

}  // namespace

namespace {

// The back key leaves practice for the menu (closing the window was the only way out).
TEST(ShooterSceneExit, TheBackKeyGoesToTheMainMenu) {
    testing_support::Harness h(5);
    ASSERT_TRUE(h.load("Shooter"));
    h.step(3);
    h.tap({540, 960});
    h.step(3);
    EXPECT_EQ(h.world->sceneName(), "Shooter") << "a tap only shoots";
    h.press(engine::Action::Back);
    h.step(2);
    EXPECT_EQ(h.world->sceneName(), "Main Menu");
}

// Back still held when the menu comes must not open the menu's quit window, or one more
// press would quit the game.
TEST(ShooterSceneExit, ABackHeldIntoTheMenuIsNoPressThere) {
    testing_support::Harness h(5);
    engine::setLifecycle(*h.world, std::make_unique<engine::TestLifecycle>());
    ASSERT_TRUE(h.load("Shooter"));
    h.step(3);
    h.world->input().pushAction(engine::Action::Back, true);
    h.step(2);
    testing_support::expectHeldBackIsNoPressOnTheMenu(h);
}

}  // namespace
