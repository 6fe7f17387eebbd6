#pragma once
// Objects one world shares among those who need them (the game's rules for this run, a
// replay's pinned progress, ...), one of each type. The world owns them and drops them with
// itself, so nothing is left behind for the next world (or the next test).
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>

namespace engine {

class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Puts `service` in (replacing one of its type) and hands it back.
    template <class T>
    T& add(std::unique_ptr<T> service) {
        T& ref = *service;
        entries_[typeid(T)] = Entry{service.release(), [](void* p) { delete static_cast<T*>(p); }};
        return ref;
    }
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        return add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // The service of that type, or null.
    template <class T>
    T* find() const {
        auto it = entries_.find(typeid(T));
        return it == entries_.end() ? nullptr : static_cast<T*>(it->second.object.get());
    }
    // The service of that type; a world without it is a wiring fault, so it stops the program.
    template <class T>
    T& get() const {
        if (T* t = find<T>()) return *t;
        std::fprintf(stderr, "brewmire: no %s service in this world\n", typeid(T).name());
        std::abort();
    }
    template <class T>
    void remove() {
        entries_.erase(typeid(T));
    }

private:
    struct Entry {
        std::unique_ptr<void, void (*)(void*)> object{nullptr, nullptr};
        Entry() = default;
        Entry(void* p, void (*del)(void*)) : object(p, del) {}
    };
    std::map<std::type_index, Entry> entries_;
};

}  // namespace engine
