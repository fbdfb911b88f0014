#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

void Texture::update(const Image& patch, int x, int y) {
    image_.paste(patch, x, y);
    ++version_;
    std::fill(rowVersions_.begin() + std::clamp(y, 0, height()),
              rowVersions_.begin() + std::clamp(y + patch.height(), 0, height()), version_);
}

}  // namespace engine
