// The global settings object: made once per world, kept across scenes, remade when destroyed.
#include "progress/system_manager.hpp"

#include <gtest/gtest.h>

#include "progress/save_fixture.hpp"

namespace savetest {
namespace {

using SystemManagerTest = SaveFixture;

TEST_F(SystemManagerTest, LoadMakesOneLastingSettingsObject) {
    ASSERT_TRUE(SaveLoad::Load());
    SystemManager* first = SystemManager::instance.get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->object().name, "System Manager (Global - Do Not Remove)");
    EXPECT_TRUE(first->object().persistent());
    EXPECT_TRUE(first->SAVE_GAME_ENABLE);
    EXPECT_FALSE(first->Test_ModeActive);
    ASSERT_TRUE(first->currentRuntimeGameProgress);
    EXPECT_EQ(first->currentRuntimeGameProgress->currentScore, 0);

    ASSERT_TRUE(SaveLoad::Load());
    EXPECT_EQ(SystemManager::getInstance(), first);
    EXPECT_EQ(world_.roots().size(), 1u);
}

TEST_F(SystemManagerTest, DestroyedInstanceIsMadeAnew) {
    SystemManager* first = SystemManager::getInstance();
    first->SAVE_GAME_ENABLE = false;
    world_.destroy(&first->object());
    // Marked is as good as gone, even before the frame ends.
    SystemManager* second = SystemManager::getInstance();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->SAVE_GAME_ENABLE);
    world_.step(1.0f / 60);
    EXPECT_EQ(SystemManager::getInstance(), second);
}

TEST(SystemManagerWithoutWorld, IsAbsent) {
    EXPECT_EQ(SystemManager::getInstance(), nullptr);
}

}  // namespace
}  // namespace savetest
