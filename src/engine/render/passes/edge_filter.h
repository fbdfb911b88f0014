#pragma once

#include <vector>

#include "engine/render/image.h"

namespace engine::passes {

/// Takes the stairs out of a picture's edges: it finds each step, and blends the pixels along it
/// by how much of each the true edge would have covered. It runs on the processor, where it can
/// skip the flat areas; on a software driver that costs far less than multisampling or a shader.
class EdgeFilter {
public:
    void apply(Image& image);

private:
    /// A way for steps to run.
    struct Course {
        std::ptrdiff_t along;   ///< From one pixel of a step to the next.
        std::ptrdiff_t across;  ///< To the pixel on the other side of the edge.
        std::uint8_t edge;      ///< The flag of an edge that runs this way.
        std::uint8_t riser;     ///< The flag of one that crosses it.
    };

    void findEdges(const Image& image);
    /// The flags of eight pixels, the first in the lowest byte.
    std::uint64_t eightAt(std::ptrdiff_t first) const;
    void smoothStep(Pixel* pixels, std::ptrdiff_t first, const Course& course) const;

    std::vector<std::uint8_t> tones_;
    std::vector<std::uint8_t> edges_;  ///< Flags for each pixel; none on the picture's rim.
};

}  // namespace engine::passes
