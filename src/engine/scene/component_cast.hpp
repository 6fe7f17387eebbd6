#pragma once
// componentAs<T>(c): dynamic_cast<T*>(c) for components, remembered per type. Game code asks
// "is this component a T?" thousands of times a frame over the same few dozen types, and a
// failed cross-cast walks the whole class tree each time. Whether a component's type is a T,
// and where in it the T sits, depend only on that type, so the answer is kept per type.
#include "engine/scene/component.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {
namespace detail {
struct CastSlot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;  // from the Component to its T, or kNoCast
};
inline constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;
inline constexpr std::size_t kCastSlots = 32;

inline std::size_t castSlotOf(const std::type_info* type) {
    auto bits = reinterpret_cast<std::uintptr_t>(type) >> 3;
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 59);  // 5 bits
}
static_assert(kCastSlots == 32, "castSlotOf keeps 5 bits");
}  // namespace detail

template <class T>
T* componentAs(Component* c) {
    if (!c) return nullptr;
    // Per thread, though only the frame thread looks at components today.
    thread_local std::array<detail::CastSlot, detail::kCastSlots> slots{};
    const std::type_info* type = &typeid(*c);
    detail::CastSlot& slot = slots[detail::castSlotOf(type)];
    auto* bytes = reinterpret_cast<char*>(c);
    if (slot.type == type)
        return slot.offset == detail::kNoCast ? nullptr : reinterpret_cast<T*>(bytes + slot.offset);
    T* t = dynamic_cast<T*>(c);
    slot.type = type;
    slot.offset = t ? reinterpret_cast<const char*>(t) - bytes : detail::kNoCast;
    return t;
}

template <class T>
T* componentAs(Component& c) {
    return componentAs<T>(&c);
}

}  // namespace engine
