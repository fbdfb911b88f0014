#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
namespace {

/// Carves components from blocks of their own, in the order in which they are made, and gives a
/// freed place to the next component of its size. It takes no lock: components are made and
/// destroyed on the game's own thread, as objects are, and the workers only read them.
class ComponentMemory {
public:
    /// Larger components come from the heap.
    static constexpr std::size_t largest = 1024;

    void* take(std::size_t size) {
        const std::size_t grains = grainsOf(size);
        if (Freed*& freed = freed_[grains]) return std::exchange(freed, freed->next);
        const std::size_t bytes = grains * grain;
        if (bytes > static_cast<std::size_t>(end_ - next_)) {
            next_ = blocks_.emplace_back(std::make_unique<Block>())->bytes;
            end_ = next_ + blockSize;
        }
        return std::exchange(next_, next_ + bytes);
    }

    void give(void* memory, std::size_t size) {
        Freed*& freed = freed_[grainsOf(size)];
        freed = new (memory) Freed{freed};
    }

private:
    static constexpr std::size_t grain = alignof(std::max_align_t);
    static constexpr std::size_t blockSize = 64 * largest;

    struct Freed {
        Freed* next;
    };
    struct Block {
        alignas(grain) std::byte bytes[blockSize];
    };

    static std::size_t grainsOf(std::size_t size) { return (size + grain - 1) / grain; }

    std::vector<std::unique_ptr<Block>> blocks_;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    Freed* freed_[largest / grain + 1] = {};
};

// Never destroyed: a component may still be freed while the program's statics are.
ComponentMemory& componentMemory() {
    static auto* const instance = new ComponentMemory;
    return *instance;
}

// Under the address sanitizer each component has an allocation of its own, so that a use after
// its destruction is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif

}  // namespace

void* Component::operator new(std::size_t size) {
    return pooled && size <= ComponentMemory::largest ? componentMemory().take(size)
                                                      : ::operator new(size);
}

void Component::operator delete(void* memory, std::size_t size) {
    if (pooled && size <= ComponentMemory::largest) {
        componentMemory().give(memory, size);
    } else {
        ::operator delete(memory);
    }
}

}  // namespace engine
