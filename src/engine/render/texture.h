#pragma once

#include <functional>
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
    /// One whose pixels are still being made elsewhere. `finish` gives them, waiting if need be;
    /// it is called by the first reader of the texture, on the reader's thread.
    explicit Texture(std::function<Image()> finish, Sampling sampling = {})
        : sampling_(sampling), finish_(std::move(finish)) {}

    const Image& image() const { return finished().image_; }
    int width() const { return finished().image_.width(); }
    int height() const { return finished().image_.height(); }
    Sampling sampling() const { return sampling_; }

    /// Overwrites the region whose top left corner is (x, y), as an atlas does.
    void update(const Image& patch, int x, int y);

    /// Counts the updates so far.
    std::uint32_t version() const { return version_; }
    /// The version that last changed a row of pixels.
    std::uint32_t rowVersion(int y) const {
        return finished().rowVersions_[static_cast<std::size_t>(y)];
    }

private:
    const Texture& finished() const {
        if (finish_) settle();
        return *this;
    }
    void settle() const;

    // Settling only fills in what was always to be there, so a texture stays const to its readers.
    mutable Image image_;
    Sampling sampling_;
    mutable std::function<Image()> finish_;
    mutable std::vector<std::uint32_t> rowVersions_;
    std::uint32_t version_ = 0;
};

/// Only its maker, who keeps a pointer that is not const, can change a texture.
using TexturePtr = std::shared_ptr<const Texture>;

inline std::shared_ptr<Texture> makeTexture(Image image, Sampling sampling = {}) {
    return std::make_shared<Texture>(std::move(image), sampling);
}

}  // namespace engine
