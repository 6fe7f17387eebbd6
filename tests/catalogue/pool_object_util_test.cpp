#include "catalogue/pool_object_util.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"

namespace {

namespace fs = std::filesystem;

// A private asset folder with two templates, so the cache sees only what the test made.
struct PoolTest : ::testing::Test {
    void SetUp() override {
        char pattern[] = "/tmp/brewmire-pool-XXXXXX";
        root = mkdtemp(pattern);
        write("Prefabs/HP.json", R"({"name": "HP"})");
        write("Prefabs/Rank/S.json", R"({"name": "S"})");
        savedRoot = engine::Resources::root();
        engine::Resources::setRoot(root);
        PoolObjectUtil::clearPool();
    }
    void TearDown() override {
        PoolObjectUtil::clearPool();
        engine::Resources::setRoot(savedRoot);
        fs::remove_all(root);
    }
    void write(const std::string& file, const std::string& text) {
        fs::create_directories(fs::path(root + "/" + file).parent_path());
        std::ofstream(root + "/" + file) << text;
    }
    int loads() const { return engine::Resources::loadCount(); }

    std::string root, savedRoot;
};

TEST_F(PoolTest, EachPathIsLoadedOnce) {
    const int before = loads();
    const engine::TemplatePtr first = PoolObjectUtil::createObject("Prefabs/HP");
    const engine::TemplatePtr second = PoolObjectUtil::createObject("Prefabs/HP");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->data["name"], "HP");
    EXPECT_EQ(first.get(), second.get()) << "the very template, not a copy";
    EXPECT_EQ(loads(), before + 1);
    PoolObjectUtil::createObject("Prefabs/Rank/S");
    EXPECT_EQ(loads(), before + 2);
    EXPECT_EQ(PoolObjectUtil::poolObject.size(), 2u);
}

TEST_F(PoolTest, MissingPathIsRememberedAsNone) {
    engine::log::Capture log;
    EXPECT_EQ(PoolObjectUtil::createObject("Prefabs/Nowhere"), nullptr);
    // Even once the file appears, the run keeps its first answer.
    write("Prefabs/Nowhere.json", R"({"name": "late"})");
    EXPECT_EQ(PoolObjectUtil::createObject("Prefabs/Nowhere"), nullptr);
    ASSERT_EQ(PoolObjectUtil::poolObject.count("Prefabs/Nowhere"), 1u);
    EXPECT_EQ(PoolObjectUtil::poolObject.at("Prefabs/Nowhere"), nullptr);
    EXPECT_TRUE(log.lines().empty()) << "the cache reports nothing";
}

TEST_F(PoolTest, KeysAreExactText) {
    ASSERT_NE(PoolObjectUtil::createObject("Prefabs/HP"), nullptr);
    // Another spelling is another key; on this file system it names no file.
    EXPECT_EQ(PoolObjectUtil::createObject("prefabs/hp"), nullptr);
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

}  // namespace
