#pragma once

#include <memory>

#include "engine/render/image.h"

namespace engine {

/// How a texture is read between and beyond its pixels.
struct Sampling {
    bool repeat = false;   ///< Tiles outside 0..1, instead of holding its edge.
    bool smooth = true;    ///< Blends neighbouring pixels.
    bool mipmaps = false;  ///< Keeps it from shimmering when seen small; slower to draw.
};

/// An image that can be drawn, with uv (0, 0) at its top left. It needs no graphics device: a
/// renderer uploads it when it first draws it, and again where it has changed.
class Texture {
public:
    explicit Texture(Image image, Sampling sampling = {})
        : image_(std::move(image)),
          sampling_(sampling),
          rowVersions_(static_cast<std::size_t>(image_.height())) {}

    const Image& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    Sampling sampling() const { return sampling_; }

    /// Overwrites the region whose top left corner is (x, y), as an atlas does.
    void update(const Image& patch, int x, int y);

    /// Counts the updates so far.
    std::uint32_t version() const { return version_; }
    /// The version that last changed a row of pixels.
    std::uint32_t rowVersion(int y) const { return rowVersions_[static_cast<std::size_t>(y)]; }

private:
    Image image_;
    Sampling sampling_;
    std::vector<std::uint32_t> rowVersions_;
    std::uint32_t version_ = 0;
};

/// Only its maker, who keeps a pointer that is not const, can change a texture.
using TexturePtr = std::shared_ptr<const Texture>;

inline std::shared_ptr<Texture> makeTexture(Image image, Sampling sampling = {}) {
    return std::make_shared<Texture>(std::move(image), sampling);
}

}  // namespace engine
