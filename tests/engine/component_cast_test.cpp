// get<T>() remembers per component type whether it is a T and where the T sits in it; the
// answers must stay dynamic_cast's, for interfaces at an offset and with many types about.
#include "engine/scene/component_cast.hpp"
#include "engine/scene/world.hpp"

#include <gtest/gtest.h>

#include <typeinfo>
#include <utility>
#include <vector>

namespace {

struct Glows {
    virtual ~Glows() = default;
    virtual int glow() const = 0;
};
struct Counts {
    virtual ~Counts() = default;
    int count = 7;
};

struct Plain : engine::Component {};
struct Lamp : engine::Component, Glows {
    int glow() const override { return 3; }
};
// The interfaces sit at different offsets in each type.
struct Beacon : engine::Component, Counts, Glows {
    int glow() const override { return 5; }
};
struct BrightLamp : Lamp {
    int glow() const override { return 9; }
};

// Many types, so that some share a remembered slot and push each other out.
template <int N>
struct Filler : engine::Component {};

template <int... N>
void addFillers(engine::SceneObject& obj, std::integer_sequence<int, N...>) {
    (obj.add<Filler<N>>(), ...);
}

TEST(ComponentCast, AnswersAsDynamicCastDoesAgainAndAgain) {
    engine::World world;
    auto& obj = world.create("obj");
    obj.add<Plain>();
    obj.add<Lamp>();
    obj.add<Beacon>();
    obj.add<BrightLamp>();
    addFillers(obj, std::make_integer_sequence<int, 80>{});
    for (int round = 0; round < 3; ++round) {
        for (auto& c : obj.components()) {
            SCOPED_TRACE(typeid(*c).name());
            EXPECT_EQ(engine::componentAs<Glows>(c.get()), dynamic_cast<Glows*>(c.get()));
            EXPECT_EQ(engine::componentAs<Counts>(c.get()), dynamic_cast<Counts*>(c.get()));
            EXPECT_EQ(engine::componentAs<Lamp>(c.get()), dynamic_cast<Lamp*>(c.get()));
            EXPECT_EQ(engine::componentAs<const Filler<41>>(c.get()), dynamic_cast<const Filler<41>*>(c.get()));
        }
    }
    ASSERT_NE(obj.get<Glows>(), nullptr);
    EXPECT_EQ(obj.get<Glows>()->glow(), 3);  // the first in component order
    ASSERT_NE(obj.get<Counts>(), nullptr);
    EXPECT_EQ(obj.get<Counts>()->count, 7);
    std::vector<Glows*> all;
    obj.getAllInChildren(all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->glow(), 5);
    EXPECT_EQ(all[2]->glow(), 9);
    EXPECT_EQ(engine::componentAs<Glows>(static_cast<engine::Component*>(nullptr)), nullptr);
}

}  // namespace
