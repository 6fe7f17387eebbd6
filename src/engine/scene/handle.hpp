#pragma once
// Weak handles: index + generation into one slot table. A handle reads empty once its
// object has been deleted, so "a destroyed object counts as none" holds everywhere.
#include <cstdint>
#include <cstddef>
#include <vector>

namespace engine {

// Base of everything a Ref can point at.
class Handled {
public:
    Handled();
    virtual ~Handled();
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;

    std::uint32_t handleIndex() const { return index_; }
    std::uint32_t handleGeneration() const { return generation_; }

private:
    std::uint32_t index_;
    std::uint32_t generation_;
};

// Puts the slot table back as it was when the mark was made: for objects built only to be
// looked at and dropped again (a scene's pictures read ahead), so the objects made after
// them take the same slots, with the same generations, as if they had never been. Every
// handled object made while the mark lives must be gone, and no older one go, before it ends.
class HandleTableMark {
public:
    HandleTableMark();
    ~HandleTableMark();
    HandleTableMark(const HandleTableMark&) = delete;
    HandleTableMark& operator=(const HandleTableMark&) = delete;

private:
    std::size_t size_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> generations_;  // of the free slots, in the same order
};

namespace detail {
struct HandleSlot {
    Handled* ptr = nullptr;
    std::uint32_t generation = 0;
};
std::vector<HandleSlot>& handleSlots();
// The table's storage as of its last growth: a handle is read many times a frame, so the
// look-up is two loads and a compare, with no call and no guard of a function-local static.
inline const HandleSlot* slotData = nullptr;
inline std::size_t slotCount = 0;
inline Handled* resolveHandle(std::uint32_t index, std::uint32_t generation) {
    if (generation == 0 || index >= slotCount) return nullptr;
    const HandleSlot& slot = slotData[index];
    return slot.generation == generation ? slot.ptr : nullptr;
}
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (!p) return;
        index_ = static_cast<const Handled*>(p)->handleIndex();
        generation_ = static_cast<const Handled*>(p)->handleGeneration();
    }
    Ref(T& p) : Ref(&p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        Handled* h = detail::resolveHandle(index_, generation_);
        return h ? static_cast<T*>(h) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return get() == nullptr; }
    void reset() { index_ = generation_ = 0; }

    // Same object (or both empty).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    // A handle to the same object seen as another type, empty when it is not one.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(static_cast<Handled*>(get())));
    }

private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
