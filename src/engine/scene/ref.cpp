#include "engine/scene/ref.h"

#include <vector>

#include "engine/platform/error.h"
#include "engine/scene/type_name.h"

namespace engine {
namespace {

struct Slot {
    Referable* target = nullptr;
    std::uint32_t generation = 1;
};

// The table outlives each engine, so that a reference from an earlier game reads null too.
constinit std::vector<Slot> slots;
constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

Referable::Referable() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    slots[index].target = this;
    handle_ = {index, slots[index].generation};
}

Referable::~Referable() {
    retire();
}

Referable* Referable::resolve(Handle handle) {
    if (handle.generation == 0) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
}

void Referable::retire() {
    if (!alive()) return;
    Slot& slot = slots[handle_.index];
    slot.target = nullptr;
    // A slot whose generations have run out is never used again.
    if (++slot.generation != 0) freeSlots.push_back(handle_.index);
    handle_ = {};
}

void throwNullReference(const std::type_info& pointerType) {
    throw Error("a {} was used while it was unset or destroyed", typeName(pointerType));
}

}  // namespace engine
