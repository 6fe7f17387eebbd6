// What a world shares: one service per type, found by type, gone with the world.
#include "engine/scene/world.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The destructor writes through the reference, so the vector must outlive every world that holds a
// Rules. The tests read destruction order from it.
struct Rules {
    explicit Rules(std::vector<std::string>& gone, std::string name) : gone(gone), name(std::move(name)) {}
    ~Rules() { gone.push_back(name); }
    std::vector<std::string>& gone;
    std::string name;
};
struct Other {};

TEST(WorldServices, OnePerTypeFoundByTypeAndGoneWithTheirWorld) {
    std::vector<std::string> gone;
    {
        engine::World first;
        EXPECT_EQ(first.services().find<Rules>(), nullptr);
        first.services().emplace<Rules>(gone, "daily");
        EXPECT_EQ(first.services().get<Rules>().name, "daily");
        EXPECT_EQ(first.services().find<Other>(), nullptr) << "by type, not by being there";

        // The old Rules has to be destroyed during this emplace, not along with the world: gone
        // already holds "daily" while "practice" is still alive.
        first.services().emplace<Rules>(gone, "practice");
        EXPECT_EQ(gone, (std::vector<std::string>{"daily"})) << "a second of a type replaces the first";
        {
            engine::World second;
            EXPECT_EQ(second.services().find<Rules>(), nullptr) << "each world has its own";
        }
        first.services().emplace<Other>();
        first.services().remove<Other>();
        EXPECT_EQ(first.services().find<Other>(), nullptr);
    }
    // "practice" is added only when the block above closes and its world is destroyed.
    EXPECT_EQ(gone, (std::vector<std::string>{"daily", "practice"}));
}

TEST(WorldServicesDeathTest, GettingOneTheWorldLacksStopsTheProgram) {
    engine::World w;
    // The death test runs the call in a child process and matches its stderr; ".*" leaves the
    // spelling of the type's name open.
    EXPECT_DEATH(w.services().get<Other>(), "no .* service in this world");
}

}  // namespace
