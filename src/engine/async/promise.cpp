#include "engine/async/promise.hpp"

namespace engine {

Promise::Promise() : state_(std::make_shared<State>()) {}

Promise Promise::resolved() {
    Promise p;
    p.resolve();
    return p;
}

void Promise::resolve() const {
    if (state_->resolved) return;
    state_->resolved = true;
    // Keep the state alive and take the list out: a continuation may attach more.
    auto keep = state_;
    auto list = std::move(keep->continuations);
    keep->continuations.clear();
    for (auto& f : list) f();
}

void Promise::onResolve(std::function<void()> f) const {
    if (state_->resolved) {
        f();
        return;
    }
    state_->continuations.push_back(std::move(f));
}

}  // namespace engine
