/*
 * Checks when continuations run: at once on a resolved promise, otherwise inside resolve(), in the
 * order they were added. A continuation that returns a promise holds back the rest of its chain
 * until that one resolves too.
 */
#include "engine/async/promise.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

#include <gtest/gtest.h>

using engine::Promise;

TEST(PromiseTest, ThenOnAResolvedPromiseRunsAtOnce) {
    bool ran = false;
    Promise::resolved().then([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(PromiseTest, ResolvesOnceAndRunsContinuationsInOrder) {
    Promise p;
    std::vector<int> order;
    p.then([&] { order.push_back(1); });
    p.then([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    p.resolve();
    // The second call must do nothing, or the order would read 1, 2, 1, 2.
    p.resolve();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(PromiseTest, AContinuationReturningAPromiseChains) {
    Promise a, inner;
    std::vector<std::string> order;
    Promise chained = a.then([&] {
        order.push_back("a");
        return inner;
    });
    chained.then([&] { order.push_back("after inner"); });
    a.resolve();
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(chained.isResolved());
    inner.resolve();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "after inner"}));
}

TEST(PromiseTest, ChainingOnAnAlreadyResolvedInnerPromiseContinuesAtOnce) {
    Promise a;
    bool done = false;
    a.then([] { return Promise::resolved(); }).then([&] { done = true; });
    a.resolve();
    EXPECT_TRUE(done);
}

TEST(PromiseTest, AWaitOfHalfASecondContinuesAfterThirtyFrames) {
    engine::World world;
    int frame = 0, resolvedAt = -1;
    // The continuation reads the loop counter by reference while step() runs: 0.5 s at 1/60 s is
    // frame 30. The loop goes on to 40 so that a late answer shows its frame instead of -1.
    world.tweens().wait(0.5f).done().then([&] { resolvedAt = frame; });
    for (frame = 1; frame <= 40; ++frame) world.step(1.0f / 60.0f);
    EXPECT_EQ(resolvedAt, 30);
}
