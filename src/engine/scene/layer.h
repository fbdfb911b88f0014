/*
 * Packs a choice of layers into one 32-bit integer, one bit each, so a test is a single mask.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// One of 32 groups by which cameras and rays choose objects. The game names them.
enum class Layer : std::uint8_t { standard = 0 };

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) bits_ |= bit(layer);
    }

    static constexpr LayerMask all() { return allBut({}); }
    // Works on its own copy; excluding nothing sets all 32 bits.
    static constexpr LayerMask allBut(LayerMask excluded) {
        excluded.bits_ = ~excluded.bits_;
        return excluded;
    }

    constexpr bool contains(Layer layer) const { return (bits_ & bit(layer)) != 0; }
    constexpr std::uint32_t bits() const { return bits_; }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    // Layer 3 gives 8. The number must stay below 32, since a wider shift is undefined.
    static constexpr std::uint32_t bit(Layer layer) { return 1u << static_cast<unsigned>(layer); }
    std::uint32_t bits_ = 0;
};

}  // namespace engine
