#pragma once
// A deferred result without value, resolved once. Continuations run on the frame thread,
// at the moment of resolution (or at once when attached to a resolved promise).
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Promise {
public:
    // A new, unresolved promise.
    Promise();
    static Promise resolved();

    // Resolves once; later calls do nothing.
    void resolve() const;
    bool isResolved() const { return state_->resolved; }

    // Runs f when this resolves. If f returns a Promise, the result resolves when that
    // inner promise does; otherwise as soon as f has run.
    template <class F>
    Promise then(F&& f) const {
        Promise next;
        if constexpr (std::is_same_v<std::invoke_result_t<F>, Promise>) {
            onResolve([next, fn = std::forward<F>(f)]() mutable {
                Promise inner = fn();
                inner.onResolve([next] { next.resolve(); });
            });
        } else {
            onResolve([next, fn = std::forward<F>(f)]() mutable {
                fn();
                next.resolve();
            });
        }
        return next;
    }

private:
    struct State {
        bool resolved = false;
        std::vector<std::function<void()>> continuations;
    };
    void onResolve(std::function<void()> f) const;
    std::shared_ptr<State> state_;
};

}  // namespace engine
