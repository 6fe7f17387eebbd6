#pragma once
// Objects one world shares among those who need them (the game's rules for this run, a
// replay's pinned progress, ...), one of each type. The world owns them and drops them with
// itself, so nothing is left behind for the next world (or the next test).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    // By type name, last first, as they always went.
    ~Services() {
        std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return b.type < a.type; });
        for (auto& e : entries_) e.object.reset();
    }

    // Puts `service` in (replacing one of its type) and hands it back.
    template <class T>
    T& add(std::unique_ptr<T> service) {
        T& ref = *service;
        Entry fresh{keyOf<T>(), typeid(T), service.release(), [](void* p) { delete static_cast<T*>(p); }};
        if (Entry* e = entry(keyOf<T>())) std::swap(*e, fresh);
        else entries_.push_back(std::move(fresh));
        return ref;
    }
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        return add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // The service of that type, or null.
    template <class T>
    T* find() const {
        const Entry* e = entry(keyOf<T>());
        return e ? static_cast<T*>(e->object.get()) : nullptr;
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
        std::erase_if(entries_, [](const Entry& e) { return e.key == keyOf<T>(); });
    }

private:
    // One address per type: game code asks for services many times a frame, and comparing
    // addresses is cheaper than comparing type names.
    template <class T>
    static const void* keyOf() {
        static const char key = 0;
        return &key;
    }
    struct Entry {
        const void* key;
        std::type_index type;
        std::unique_ptr<void, void (*)(void*)> object{nullptr, nullptr};
        Entry(const void* k, std::type_index t, void* p, void (*del)(void*)) : key(k), type(t), object(p, del) {}
    };
    Entry* entry(const void* key) {
        for (auto& e : entries_)
            if (e.key == key) return &e;
        return nullptr;
    }
    const Entry* entry(const void* key) const { return const_cast<Services*>(this)->entry(key); }
    // A dozen or two: a list looked through beats a map.
    std::vector<Entry> entries_;
};

}  // namespace engine
