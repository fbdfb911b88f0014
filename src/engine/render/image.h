#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// sRGB with straight alpha, a byte for each channel.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Channels outside 0..1 are clamped.
constexpr Pixel toPixel(Color color) {
    const auto byte = [](float value) {
        // Never negative, so adding a half rounds; std::lround would not be constexpr.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>(clamp01(value) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

constexpr Color toColor(Pixel pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

/// A picture in memory. Pixel (0, 0) is its top left corner.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Reads a PNG file. Like the others, it throws an `Error` for what it cannot read.
    static Image load(const std::string& path);
    /// Reads the bytes of a PNG or JPEG file.
    static Image decode(std::string_view bytes);
    /// Draws SVG text as large as fits `width` by `height`, keeping its proportions. An error
    /// names it by `source`.
    static Image fromSvg(std::string_view svg, int width, int height, std::string_view source);

    void savePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    const Pixel& at(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y * width_ + x)];
    }
    /// Row after row, from the top.
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

    /// The blend of the four pixels around (u, v), each in 0..1 from the top left.
    Color sample(float u, float v) const;

    /// Copies `source` with its top left corner at (x, y). What falls outside is left out.
    void paste(const Image& source, int x, int y);

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
