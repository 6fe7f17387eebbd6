/*
 * Keeps the slot table behind weak handles. Creating an object claims a freed slot or appends one,
 * and destroying it changes the slot's generation so old handles stop matching. A mark snapshots
 * the table's size and free slots, then restores both when it ends.
 */
#include "engine/scene/handle.hpp"

namespace engine {
namespace {
std::vector<std::uint32_t>& freeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}
}  // namespace

namespace detail {
std::vector<HandleSlot>& handleSlots() {
    static std::vector<HandleSlot> slots(1);  // slot 0 is never used
    return slots;
}
}  // namespace detail

Handled::Handled() {
    auto& slots = detail::handleSlots();
    auto& free = freeSlots();
    if (free.empty()) {
        index_ = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
        // Growth may move the storage, so the copies that resolveHandle reads are refreshed.
        detail::slotData = slots.data();
        detail::slotCount = slots.size();
    } else {
        index_ = free.back();
        free.pop_back();
    }
    auto& slot = slots[index_];
    // Skips 0, which resolveHandle treats as empty. A slot's first object gets 1, its destruction
    // makes it 2, the next object gets 3.
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    slot.ptr = this;
    generation_ = slot.generation;
}

Handled::~Handled() {
    auto& slot = detail::handleSlots()[index_];
    slot.ptr = nullptr;
    ++slot.generation;  // every outstanding handle now reads empty
    if (slot.generation == 0) slot.generation = 1;
    freeSlots().push_back(index_);
}

HandleTableMark::HandleTableMark() : size_(detail::handleSlots().size()), free_(freeSlots()) {
    for (std::uint32_t i : free_) generations_.push_back(detail::handleSlots()[i].generation);
}

HandleTableMark::~HandleTableMark() {
    auto& slots = detail::handleSlots();
    slots.resize(size_);
    detail::slotData = slots.data();
    detail::slotCount = slots.size();
    for (std::size_t k = 0; k < free_.size(); ++k) slots[free_[k]] = {nullptr, generations_[k]};
    // Order matters too, as slots are reused from the back.
    freeSlots() = free_;
}

}  // namespace engine
