#pragma once
// A typed signal: listeners connect slots, the owner emits, slots run in connection order.
//
// - connect(fn) returns a move-only Connection; dropping it disconnects the slot. It only
//   holds the signal weakly, so it is harmless once the signal is gone.
// - connect(owner, fn) ties the slot to a weak handle (a Ref<T>): once the owner is
//   destroyed the slot is skipped and dropped, even if the handle's slot is reused.
// - An emission runs the slots that existed when it began; a slot connected meanwhile runs
//   from the next emission. A slot disconnected (or whose owner died) is never called
//   again, not even by an outer emission that had it in view. Emissions may nest; dead slots
//   are erased when the outermost one ends.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// What a Connection sees of its signal, whatever the signal's arguments.
class SignalCoreBase {
public:
    virtual ~SignalCoreBase() = default;
    virtual void disconnect(std::uint64_t id) = 0;
};
}  // namespace detail

class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalCoreBase> core, std::uint64_t id)
        : core_(std::move(core)), id_(id) {}
    ~Connection() { disconnect(); }
    Connection(Connection&& other) noexcept
        : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this == &other) return *this;
        disconnect();
        core_ = std::move(other.core_);
        id_ = std::exchange(other.id_, 0);
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void disconnect() {
        if (id_ == 0) return;
        if (auto core = core_.lock()) core->disconnect(id_);
        core_.reset();
        id_ = 0;
    }
    // Still connected to a signal that still exists.
    bool connected() const { return id_ != 0 && !core_.expired(); }

private:
    std::weak_ptr<detail::SignalCoreBase> core_;
    std::uint64_t id_ = 0;
};

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() : core_(std::make_shared<Core>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    [[nodiscard]] Connection connect(Slot fn) {
        std::uint64_t id = core_->add(std::move(fn), nullptr);
        return Connection(core_, id);
    }

    // The slot lives as long as `owner` (a weak handle that reads false once its object is
    // gone) and the signal do.
    template <class Owner>
    void connect(const Owner& owner, Slot fn) {
        static_assert(!std::is_pointer_v<Owner>,
                      "pass a weak handle (Ref<T>(this)), a raw pointer never reads as gone");
        core_->add(std::move(fn), [owner] { return static_cast<bool>(owner); });
    }

    void emit(Args... args) const {
        std::shared_ptr<Core> core = core_;  // a slot may destroy the signal's owner
        core->emit(args...);
    }

    // Slots still connected (owners alive, not disconnected).
    std::size_t size() const { return core_->liveCount(); }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        std::uint64_t id;
        Slot fn;
        std::function<bool()> ownerAlive;  // none: tied to a Connection instead
        bool removed = false;

        bool live() {
            if (!removed && ownerAlive && !ownerAlive()) removed = true;
            return !removed;
        }
    };

    class Core : public detail::SignalCoreBase {
    public:
        std::uint64_t add(Slot fn, std::function<bool()> ownerAlive) {
            std::uint64_t id = nextId_++;
            entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(fn), std::move(ownerAlive)}));
            return id;
        }

        void disconnect(std::uint64_t id) override {
            for (auto& e : entries_) {
                if (e->id == id) e->removed = true;
            }
            eraseDeadWhenIdle();
        }

        void emit(Args&... args) {
            std::size_t count = entries_.size();
            ++depth_;
            struct Leave {
                Core& core;
                ~Leave() {
                    --core.depth_;
                    core.eraseDeadWhenIdle();
                }
            } leave{*this};
            // Entries are heap-held and only erased at depth 0, so this one stays put while
            // its slot runs, whatever the slot connects or disconnects.
            for (std::size_t i = 0; i < count; ++i) {
                Entry& e = *entries_[i];
                if (e.live()) e.fn(args...);
            }
        }

        std::size_t liveCount() const {
            std::size_t n = 0;
            for (auto& e : entries_) n += e->live() ? 1 : 0;
            return n;
        }

    private:
        void eraseDeadWhenIdle() {
            if (depth_ > 0) return;
            // Taken out before they are destroyed: a slot's captures may disconnect others.
            std::vector<std::unique_ptr<Entry>> dead;
            auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                              [](const std::unique_ptr<Entry>& e) { return e->live(); });
            std::move(keep, entries_.end(), std::back_inserter(dead));
            entries_.erase(keep, entries_.end());
        }

        std::vector<std::unique_ptr<Entry>> entries_;
        std::uint64_t nextId_ = 1;
        int depth_ = 0;
    };

    std::shared_ptr<Core> core_;
};

}  // namespace engine
