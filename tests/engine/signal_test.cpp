#include "engine/core/signal.hpp"
#include "engine/scene/handle.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using engine::Connection;
using engine::Ref;
using engine::Signal;

namespace {
struct Listener : engine::Handled {};
}  // namespace

TEST(Signal, SlotsRunInConnectionOrderWithTheEmittedArguments) {
    Signal<int, const std::string&> sig;
    std::vector<std::string> calls;
    Connection a = sig.connect([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    Listener owner;
    sig.connect(Ref<Listener>(&owner), [&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    Connection c = sig.connect([&](int n, const std::string& s) { calls.push_back("c" + std::to_string(n) + s); });
    sig.emit(1, "x");
    sig.emit(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x", "c1x", "a2y", "b2y", "c2y"}));
}

TEST(Signal, AConnectionDisconnectsWhenDroppedAndOutlivesItsSignalHarmlessly) {
    int calls = 0;
    std::optional<Signal<>> sig(std::in_place);
    {
        Connection scoped = sig->connect([&] { ++calls; });
        sig->emit();
    }
    sig->emit();
    EXPECT_EQ(calls, 1);

    Connection kept = sig->connect([&] { ++calls; });
    Connection moved = std::move(kept);
    EXPECT_FALSE(kept.connected());
    EXPECT_TRUE(moved.connected());
    sig.reset();
    EXPECT_FALSE(moved.connected());
    moved.disconnect();  // the signal is gone: nothing to do, nothing to crash on
}

TEST(Signal, ADestroyedOwnerDropsOutEvenWhenItsHandleSlotIsReused) {
    Signal<> sig;
    int oldCalls = 0, newCalls = 0;
    auto first = std::make_unique<Listener>();
    std::uint32_t index = first->handleIndex();
    sig.connect(Ref<Listener>(first.get()), [&] { ++oldCalls; });
    first.reset();
    auto second = std::make_unique<Listener>();
    ASSERT_EQ(second->handleIndex(), index);  // the freed slot is taken again
    sig.connect(Ref<Listener>(second.get()), [&] { ++newCalls; });
    sig.emit();
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 1);
    EXPECT_EQ(sig.size(), 1u);
}

TEST(Signal, ASlotConnectedDuringAnEmissionRunsFromTheNextOne) {
    Signal<> sig;
    std::vector<std::string> calls;
    std::vector<Connection> added;
    Connection a = sig.connect([&] {
        calls.push_back("a");
        if (added.empty()) added.push_back(sig.connect([&] { calls.push_back("late"); }));
    });
    sig.emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    sig.emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "late"}));
}

TEST(Signal, ASlotRemovedDuringAnEmissionIsNeverCalledAgainEvenByTheOuterEmission) {
    Signal<int> sig;
    std::vector<std::string> calls;
    Connection second;
    Connection first = sig.connect([&](int depth) {
        calls.push_back("first" + std::to_string(depth));
        if (depth == 0) sig.emit(1);  // nested: runs second, which then goes
    });
    second = sig.connect([&](int depth) {
        calls.push_back("second" + std::to_string(depth));
        second.disconnect();
    });
    Connection third = sig.connect([&](int depth) { calls.push_back("third" + std::to_string(depth)); });
    sig.emit(0);
    // The outer emission had "second" in view, but it was removed inside the nested one.
    EXPECT_EQ(calls, (std::vector<std::string>{"first0", "first1", "second1", "third1", "third0"}));
    EXPECT_EQ(sig.size(), 2u);
}

TEST(Signal, ASlotMayDisconnectItselfAndALaterSlot) {
    Signal<> sig;
    std::vector<std::string> calls;
    Connection b;
    Connection a = sig.connect([&] {
        calls.push_back("a");
        a.disconnect();
        b.disconnect();
    });
    b = sig.connect([&] { calls.push_back("b"); });
    sig.emit();
    sig.emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(sig.empty());
}

TEST(Signal, DeadSlotsAreErasedWhenTheOutermostEmissionEnds) {
    Signal<bool> sig;
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    Connection holder = sig.connect([token](bool) {});
    token.reset();
    long usesInsideInner = -1;
    Connection nester = sig.connect([&](bool outer) {
        if (!outer) return;
        holder.disconnect();
        sig.emit(false);
        usesInsideInner = watch.use_count();  // the inner emission ended, the outer has not
    });
    sig.emit(true);
    EXPECT_EQ(usesInsideInner, 1);  // the slot's captures are still held mid-emission
    EXPECT_TRUE(watch.expired());   // and released once the outermost emission ended
}

TEST(Signal, ASlotMayDestroyTheSignalItRunsFrom) {
    auto sig = std::make_unique<Signal<>>();
    int after = 0;
    Connection kill = sig->connect([&] { sig.reset(); });
    Connection next = sig->connect([&] { ++after; });
    sig->emit();
    EXPECT_EQ(sig, nullptr);
    EXPECT_EQ(after, 1);  // the emission in progress finishes on the slots it began with
    EXPECT_FALSE(next.connected());
}
