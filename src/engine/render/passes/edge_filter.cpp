#include "engine/render/passes/edge_filter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

namespace engine::passes {
namespace {

constexpr std::uint8_t leastContrast = 9;  ///< Of 255, between the two sides of an edge.
constexpr std::uint8_t edgeToNextRow = 1;
constexpr std::uint8_t edgeToNextColumn = 2;
constexpr std::uint64_t eachByte = 0x0101010101010101;

/// Of a pixel's bits, which vectorise better than its fields do.
std::uint8_t toneOf(std::uint32_t bits) {
    return static_cast<std::uint8_t>(((bits & 0xff) + (bits >> 8 & 0xff)) / 2);
}

bool contrasts(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::max(a, b) - std::min(a, b)) >= leastContrast;
}

/// Moves `pixel` towards `other` by `share` in 256, two channels at a time.
void blend(Pixel& pixel, Pixel other, std::uint32_t share) {
    constexpr std::uint32_t evenBytes = 0x00ff00ff;
    const auto from = std::bit_cast<std::uint32_t>(pixel);
    const auto to = std::bit_cast<std::uint32_t>(other);
    const auto mixed = [&](int shift) {
        const std::uint32_t sum =
            (from >> shift & evenBytes) * (256 - share) + (to >> shift & evenBytes) * share;
        return (sum >> 8 & evenBytes) << shift;
    };
    pixel = std::bit_cast<Pixel>(mixed(0) | mixed(8));
}

/// Blends the half of a step that starts at `end` with the pixels `across` the edge, fading from
/// one half at the riser to nothing in the step's middle.
void blendHalf(Pixel* end, std::ptrdiff_t inwards, std::ptrdiff_t across, int length) {
    constexpr std::uint32_t cornerShare = 32;  // What a diagonal cuts off a pixel.
    if (length == 1) return blend(*end, end[across], cornerShare);
    const int fade = 256 * 256 / length;
    for (int i = 0, share = (256 * 256 - fade) / 2; i < length / 2; ++i, share -= fade) {
        blend(end[i * inwards], end[i * inwards + across], static_cast<std::uint32_t>(share / 256));
    }
}

/// Calls `job` with the first and the length of each block of `count` elements. The blocks are of
/// a fixed length but for the last few, so that the compiler can turn each into a few vector
/// instructions, writing to a local array that nothing else can touch.
template <class Job>
void inBlocks(std::size_t count, const Job& job) {
    constexpr std::size_t block = 64;
    std::size_t first = 0;
    for (; first + block <= count; first += block) {
        job(first, std::integral_constant<std::size_t, block>{});
    }
    for (; first < count; ++first) job(first, std::integral_constant<std::size_t, 1>{});
}

}  // namespace

void EdgeFilter::apply(Image& image) {
    if (image.width() < 8 || image.height() < 3) return;
    findEdges(image);
    const Course level{1, image.width(), edgeToNextRow, edgeToNextColumn};
    const Course upright{image.width(), 1, edgeToNextColumn, edgeToNextRow};

    // Eight pixels at a time, since few of them begin a step. No edge lies in the rim's rows.
    const std::ptrdiff_t end = std::ssize(edges_) - image.width();
    for (std::ptrdiff_t block = image.width(); block < end; block += 8) {
        const std::uint64_t flags = eightAt(block);
        if (flags == 0) continue;
        for (const Course* course : {&level, &upright}) {
            std::uint64_t starts =
                flags & ~eightAt(block - course->along) & eachByte * course->edge;
            for (; starts != 0; starts &= starts - 1) {
                smoothStep(image.data(), block + std::countr_zero(starts) / 8, *course);
            }
        }
    }
}

std::uint64_t EdgeFilter::eightAt(std::ptrdiff_t first) const {
    static_assert(std::endian::native == std::endian::little);
    std::uint64_t flags = 0;
    std::memcpy(&flags, edges_.data() + first, sizeof flags);
    return flags;
}

void EdgeFilter::findEdges(const Image& image) {
    const auto width = static_cast<std::size_t>(image.width());
    const std::size_t count = width * static_cast<std::size_t>(image.height());
    tones_.resize(count);
    inBlocks(count, [&](std::size_t first, auto length) {
        std::array<std::uint32_t, length> pixels{};
        std::memcpy(pixels.data(), image.data() + first, sizeof pixels);
        std::array<std::uint8_t, length> tones{};
        for (std::size_t i = 0; i < length; ++i) tones[i] = toneOf(pixels[i]);
        std::memcpy(&tones_[first], tones.data(), length);
    });

    edges_.assign(count, 0);
    for (std::size_t row = width; row + width < count; row += width) {
        inBlocks(width - 2, [&](std::size_t first, auto length) {
            const std::uint8_t* tones = &tones_[row + 1 + first];
            std::array<std::uint8_t, length> edges{};
            for (std::size_t x = 0; x < length; ++x) {
                edges[x] = (contrasts(tones[x], tones[x + width]) ? edgeToNextRow : 0) |
                           (contrasts(tones[x], tones[x + 1]) ? edgeToNextColumn : 0);
            }
            std::memcpy(&edges_[row + 1 + first], edges.data(), length);
        });
    }
}

void EdgeFilter::smoothStep(Pixel* pixels, std::ptrdiff_t first, const Course& course) const {
    const std::uint8_t* edges = edges_.data();
    int length = 1;
    if (course.along == 1) {
        // Along a row, eight flags at a time; the row's last flag ends every step.
        std::uint64_t ends = 0;
        while ((ends = ~eightAt(first + length) & eachByte * course.edge) == 0) length += 8;
        length += std::countr_zero(ends) / 8;
    } else {
        while (edges[first + length * course.along] & course.edge) ++length;
    }
    const std::ptrdiff_t last = first + (length - 1) * course.along;

    // The true edge cuts into the side on which the step turns; on both or neither it is straight.
    const auto smoothEnd = [&](std::ptrdiff_t end, std::ptrdiff_t riser, std::ptrdiff_t inwards) {
        const bool turnsHere = edges[riser] & course.riser;
        const bool turnsAcross = edges[riser + course.across] & course.riser;
        if (turnsHere == turnsAcross) return;
        if (turnsHere) {
            blendHalf(pixels + end, inwards, course.across, length);
        } else {
            blendHalf(pixels + end + course.across, inwards, -course.across, length);
        }
    };
    smoothEnd(first, first - course.along, course.along);
    smoothEnd(last, last, -course.along);
}

}  // namespace engine::passes
