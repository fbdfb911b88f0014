/*
 * Fetches a deferred image once, on first reading, and stamps the rows touched by each patch with
 * a new version, so that a reader can find what changed.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

namespace engine {

void Texture::settle() const {
    image_ = std::exchange(finish_, nullptr)();
    rowVersions_.assign(static_cast<std::size_t>(image_.height()), version_);
}

void Texture::update(const Image& patch, int x, int y) {
    finished();
    image_.paste(patch, x, y);
    ++version_;
    // Clamping keeps to rows that exist: a patch 20 high at y = -5 stamps rows 0 to 14.
    std::fill(rowVersions_.begin() + std::clamp(y, 0, height()),
              rowVersions_.begin() + std::clamp(y + patch.height(), 0, height()), version_);
}

}  // namespace engine
