#include "engine/scene/fadeable.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

#include <gtest/gtest.h>

using engine::Ease;
using engine::LoopType;
using engine::Vec3;
using engine::World;

namespace {

constexpr float kDt = 0.1f;

TEST(TweenTest, ValueTweenReportsValuesAndCompletesOnce) {
    World world;
    std::vector<float> seen;
    int completions = 0;
    world.tweens().value(nullptr, 0, 10, 0.5f, [&](float v) { seen.push_back(v); })
        .setOnComplete([&] { ++completions; });
    for (int i = 0; i < 8; ++i) world.step(kDt);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_NEAR(seen[0], 2, 1e-4);
    EXPECT_NEAR(seen.back(), 10, 1e-4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world.tweens().count(), 0u);
}

// Frames that add up to the duration only within rounding still end on the end value.
TEST(TweenTest, TheLastUpdateIsExactlyTheEndValue) {
    World world;
    float last = 0;
    world.tweens().value(nullptr, 0, 40, 1, [&](float v) { last = v; });
    for (int i = 0; i < 100; ++i) world.step(0.01f);
    EXPECT_EQ(world.tweens().count(), 0u);
    EXPECT_EQ(last, 40.0f);
}

TEST(TweenTest, CancelAllStopsWithoutCompletion) {
    World world;
    auto& obj = world.create("o");
    bool completed = false;
    world.tweens().move(obj, {100, 0, 0}, 1.0f).setOnComplete([&] { completed = true; });
    world.step(kDt);
    EXPECT_TRUE(world.tweens().isTweening(obj));
    world.tweens().cancelAll(obj);
    EXPECT_FALSE(world.tweens().isTweening(obj));
    float x = obj.localPosition.x;
    for (int i = 0; i < 20; ++i) world.step(kDt);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(obj.localPosition.x, x);
}

TEST(TweenTest, TweenOnADestroyedTargetDiesSilently) {
    World world;
    auto& obj = world.create("o");
    bool completed = false, resolved = false;
    auto& t = world.tweens().move(obj, {100, 0, 0}, 0.3f).setOnComplete([&] { completed = true; });
    t.done().then([&] { resolved = true; });
    world.step(kDt);
    world.destroy(&obj);
    for (int i = 0; i < 10; ++i) world.step(kDt);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(resolved);
    EXPECT_EQ(world.tweens().count(), 0u);
}

TEST(TweenTest, PingPongPathGoesThereAndBackPerCycle) {
    World world;
    auto& obj = world.create("o");
    int completions = 0;
    world.tweens()
        .path(obj, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, 1.0f)
        .setLoop(LoopType::PingPong, 2)
        .setOnComplete([&] { ++completions; });
    auto at = [&](int frames) {
        for (int i = 0; i < frames; ++i) world.step(kDt);
        return obj.localPosition;
    };
    EXPECT_NEAR(at(5).x, 100, 1e-3);   // halfway along the path by length at 0.5 s
    EXPECT_NEAR(at(5).y, 100, 1e-3);   // the far end at 1 s
    EXPECT_NEAR(at(5).x, 100, 1e-3);   // back at the corner at 1.5 s
    EXPECT_NEAR(obj.localPosition.y, 0, 1e-3);
    Vec3 end = at(5);                  // the start at 2 s, first cycle done
    EXPECT_NEAR(end.x, 0, 1e-3);
    EXPECT_EQ(completions, 0);
    at(20);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(obj.localPosition.x, 0, 1e-3);
}

TEST(TweenTest, DelayAndEasingShapeTheProgress) {
    World world;
    float last = -1;
    world.tweens().value(nullptr, 0, 1, 1.0f, [&](float v) { last = v; }).setDelay(0.5f).setEase(Ease::InOutCirc);
    for (int i = 0; i < 5; ++i) world.step(kDt);
    EXPECT_LT(last, 1e-4f);  // still in the delay (or right at its end)
    for (int i = 0; i < 5; ++i) world.step(kDt);
    EXPECT_NEAR(last, 0.5f, 1e-3);  // in-out curves pass the middle at half time
    EXPECT_NEAR(engine::ease(Ease::InOutCirc, 0.25f), 0.0669873f, 1e-5);
    EXPECT_NEAR(engine::ease(Ease::OutQuint, 0.5f), 0.96875f, 1e-6);
    EXPECT_NEAR(engine::ease(Ease::InQuint, 0.5f), 0.03125f, 1e-6);
    EXPECT_NEAR(engine::ease(Ease::InOutCubic, 0.25f), 0.0625f, 1e-6);
}

TEST(TweenTest, WaitResolvesAfterItsTimeAndSequencesRunInOrder) {
    World world;
    auto& obj = world.create("o");
    std::vector<std::string> order;
    world.tweens().wait(0.5f).done().then([&] { order.push_back("wait"); });
    auto seq = std::make_unique<engine::Sequence>(&obj);
    seq->append(engine::tween::move(obj, {10, 0, 0}, 0.2f));
    seq->appendCallback([&] { order.push_back("moved"); });
    seq->appendInterval(0.1f);
    seq->append(engine::tween::move(obj, {10, 10, 0}, 0.2f));
    seq->setOnComplete([&] { order.push_back("seq"); });
    world.tweens().play(std::move(seq));
    for (int i = 0; i < 3; ++i) world.step(kDt);
    EXPECT_EQ(order, (std::vector<std::string>{"moved"}));
    for (int i = 0; i < 3; ++i) world.step(kDt);
    EXPECT_EQ(order, (std::vector<std::string>{"moved", "wait", "seq"}));
    EXPECT_NEAR(obj.localPosition.y, 10, 1e-4);
}

struct Fader : engine::Component, engine::Fadeable {
    float alpha = 1;
    float opacity() const override { return alpha; }
    void setOpacity(float a) override { alpha = a; }
};

TEST(TweenTest, OpacityTweenDrivesTheFadeableComponent) {
    World world;
    auto& obj = world.create("panel");
    auto& f = obj.add<Fader>();
    world.tweens().opacity(obj, 0, 0.4f);
    world.step(kDt);
    world.step(kDt);
    EXPECT_NEAR(f.alpha, 0.5f, 1e-4);
    world.step(kDt);
    world.step(kDt);
    EXPECT_NEAR(f.alpha, 0.0f, 1e-4);
}

}  // namespace
