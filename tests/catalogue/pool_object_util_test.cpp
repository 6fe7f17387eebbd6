/*
 * Checks the cache that turns prefab paths into templates and templates into sprites. Each test
 * works in a temporary asset folder that is set as the resource root, and clears the cache before
 * and after, since the cache and the root are shared by the whole process. Tests of templates need
 * just the folder; tests of sprites add a world, because a template is copied into one to read its
 * image. The rules covered are that an answer, found or not, is kept until the pool is cleared,
 * and that copies are left or destroyed as asked.
 */
#include "catalogue/pool_object_util.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/render/sprite.hpp"

namespace {

namespace fs = std::filesystem;

// A private asset folder with two templates, so the cache sees only what the test made.
struct PoolTest : ::testing::Test {
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/brewmire-pool-XXXXXX";
        root = mkdtemp(pattern);
        write("Prefabs/HP.json", R"({"name": "HP"})");
        write("Prefabs/Rank/S.json", R"({"name": "S"})");
        write("Prefabs/Icon.json",
              R"({"name": "Icon", "components": [{"type": "Image", "sprite": "Sprites/Star"}]})");
        write("Sprites/Star.svg", svg);
        write("Sprites/Default.svg", svg);
        write("Sprites/Other.svg", svg);
        // The old root has to be read before the new one is set, or TearDown would have nothing to
        // go back to and later tests would look in a deleted folder.
        savedRoot = engine::Resources::root();
        engine::Resources::setRoot(root);
        PoolObjectUtil::clearPool();
    }
    void TearDown() override {
        PoolObjectUtil::clearPool();
        engine::Resources::setRoot(savedRoot);
        fs::remove_all(root);
    }
    // Creates the parent folders first, because opening a stream does not. The stream is a
    // temporary that closes at the end of its statement, so the file is complete when the function
    // returns.
    void write(const std::string& file, const std::string& text) {
        fs::create_directories(fs::path(root + "/" + file).parent_path());
        std::ofstream(root + "/" + file) << text;
    }
    // The count runs on through the whole process, so tests take it before and after a step and
    // compare the difference.
    int loads() const { return engine::Resources::loadCount(); }

    std::string root, savedRoot;
    static constexpr const char* svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)";
};

// Sprites need a world to copy templates into.
struct SpritePoolTest : PoolTest {
    void SetUp() override {
        // The base goes first: the sprite below is loaded from the root it sets. Google Test calls
        // only the most derived SetUp, so the base has to be called by hand.
        PoolTest::SetUp();
        world = std::make_unique<engine::World>();
        fallback = engine::Sprite::load("Sprites/Default");
        ASSERT_FALSE(fallback.empty());
    }
    void TearDown() override {
        // The world goes before the pool is cleared and the folder removed, the reverse of the
        // order in SetUp.
        world.reset();
        PoolTest::TearDown();
    }
    // Counts what is in the world now, which is how the tests see whether a template's copy was
    // made or removed.
    std::size_t objects() const {
        std::size_t n = 0;
        world->forEachObject([&](engine::SceneObject&) { ++n; });
        return n;
    }
    std::unique_ptr<engine::World> world;
    engine::Sprite fallback;
};

TEST_F(PoolTest, EachPathIsLoadedOnce) {
    const int before = loads();
    const engine::TemplatePtr first = PoolObjectUtil::createObject("Prefabs/HP");
    const engine::TemplatePtr second = PoolObjectUtil::createObject("Prefabs/HP");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->data["name"], "HP");
    // Equal addresses show that both calls share one template, so a caller that changed it would
    // change it for the others.
    EXPECT_EQ(first.get(), second.get()) << "the very template, not a copy";
    EXPECT_EQ(loads(), before + 1);
    PoolObjectUtil::createObject("Prefabs/Rank/S");
    EXPECT_EQ(loads(), before + 2);
    EXPECT_EQ(PoolObjectUtil::poolObject.size(), 2u);
}

TEST_F(PoolTest, MissingPathIsRememberedAsNoneAndReportedOnce) {
    // Silences the expected error while the capture still collects it for the checks below.
    engine::log::setQuiet(true);
    engine::log::Capture log;
    EXPECT_EQ(PoolObjectUtil::createObject("Prefabs/Nowhere"), nullptr);
    // Even once the file appears, the run keeps its first answer.
    write("Prefabs/Nowhere.json", R"({"name": "late"})");
    EXPECT_EQ(PoolObjectUtil::createObject("Prefabs/Nowhere"), nullptr);
    // The path is in the pool with a null value. That tells a template known to be missing apart
    // from one never asked for, and is why the file written above is not noticed.
    ASSERT_EQ(PoolObjectUtil::poolObject.count("Prefabs/Nowhere"), 1u);
    EXPECT_EQ(PoolObjectUtil::poolObject.at("Prefabs/Nowhere"), nullptr);
    engine::log::setQuiet(false);
    EXPECT_EQ(log.texts(), std::vector<std::string>{
                               "Prefabs/Nowhere.json: no such template; what it shows is left out"});
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
}

TEST_F(PoolTest, KeysAreExactText) {
    ASSERT_NE(PoolObjectUtil::createObject("Prefabs/HP"), nullptr);
    // Another spelling is another key; on this file system it names no file.
    EXPECT_EQ(PoolObjectUtil::createObject("prefabs/hp"), nullptr);
    // Both spellings have an entry, one with a template and one with null.
    EXPECT_EQ(PoolObjectUtil::poolObject.size(), 2u);
}

TEST_F(PoolTest, ClearPoolLoadsAgain) {
    const engine::TemplatePtr first = PoolObjectUtil::createObject("Prefabs/HP");
    PoolObjectUtil::clearPool();
    EXPECT_TRUE(PoolObjectUtil::poolObject.empty());
    const int before = loads();
    const engine::TemplatePtr again = PoolObjectUtil::createObject("Prefabs/HP");
    EXPECT_EQ(loads(), before + 1);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(first.get(), again.get());
}

TEST_F(SpritePoolTest, NoPathGivesTheDefaultWithoutCaching) {
    // With no path there is nothing to use as a key, so the given default comes straight back and
    // neither pool gains an entry.
    EXPECT_EQ(PoolObjectUtil::getSpriteFromSpritePrefab(*world, std::nullopt, true, fallback), fallback);
    EXPECT_TRUE(PoolObjectUtil::poolSprite.empty());
    EXPECT_TRUE(PoolObjectUtil::poolObject.empty());
    EXPECT_EQ(objects(), 0u);
}

TEST_F(SpritePoolTest, TakesTheImagesSpriteFromOneCopy) {
    const engine::Sprite star = engine::Sprite::load("Sprites/Star");
    // Passing false leaves the copy in the world. The second call finds the sprite in the pool and
    // makes no copy, so the count stays at 1.
    EXPECT_EQ(PoolObjectUtil::getSpriteFromSpritePrefab(*world, "Prefabs/Icon", false, fallback), star);
    EXPECT_EQ(objects(), 1u) << "the copy stays when not asked to go";
    EXPECT_EQ(PoolObjectUtil::getSpriteFromSpritePrefab(*world, "Prefabs/Icon", false, fallback), star);
    EXPECT_EQ(objects(), 1u) << "a cached sprite needs no new copy";
    EXPECT_EQ(PoolObjectUtil::poolSprite.at("Prefabs/Icon"), star);
}

TEST_F(SpritePoolTest, DestroysTheCopyWhenAsked) {
    PoolObjectUtil::getSpriteFromSpritePrefab(*world, "Prefabs/Icon", true, fallback);
    // The world is stepped once before counting, so that a removal put off to the next step is
    // also done.
    world->step(1.0f / 60.0f);
    EXPECT_EQ(objects(), 0u);
}

TEST_F(SpritePoolTest, FallbacksAreCachedToo) {
    engine::log::Capture log;
    const engine::Sprite other = engine::Sprite::load("Sprites/Other");
    // A template without an image, and a path with no template at all.
    for (const char* path : {"Prefabs/HP", "Prefabs/Nowhere"}) {
        EXPECT_EQ(PoolObjectUtil::getSpriteFromSpritePrefab(*world, path, true, fallback), fallback);
        // The first call stored its fallback under the path, so a different fallback offered now
        // is ignored. Which default a path gets is settled by whoever asks first.
        EXPECT_EQ(PoolObjectUtil::getSpriteFromSpritePrefab(*world, path, true, other), fallback) << path;
    }
    PoolObjectUtil::clearPool();
    EXPECT_TRUE(PoolObjectUtil::poolSprite.empty());
    // After clearing, the path is worked out anew, and this time the other sprite is the one
    // stored and returned.
    EXPECT_EQ(PoolObjectUtil::getSpriteFromSpritePrefab(*world, "Prefabs/HP", true, other), other);
}

}  // namespace
