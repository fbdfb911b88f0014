/*
 * Loads, saves, samples and pastes pictures held as tightly packed RGBA bytes. The loaders hand an
 * SDL surface to `imageFrom`, which converts it, copies it into an `Image` and frees it, or turns
 * a null into an `Error`.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/platform/error.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads from `bytes` without copying them, so they must outlive it.
Stream streamOf(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Takes over what a loader returned; null stands for its failure to read `source`.
Image imageFrom(SDL_Surface* loaded, std::string_view source) {
    // Takes ownership before anything can throw, so the loaded surface is freed on every path.
    const Surface original{loaded, SDL_FreeSurface};
    const Surface surface{
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
        SDL_FreeSurface};
    if (!surface) throw Error("cannot read {}: {}", source, SDL_GetError());

    Image image(surface->w, surface->h);
    // The format is the same on both sides. The call serves to copy row by row, as a surface's
    // `pitch` may include padding while the image has exactly `width * 4` bytes a row.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                      surface->pitch, SDL_PIXELFORMAT_RGBA32, image.data(), image.width() * 4);
    return image;
}

}  // namespace

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height) {
    // Checked before the casts below, which would turn -1 into a huge size.
    if (width < 0 || height < 0) throw Error("an image cannot be {}x{}", width, height);
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

Image Image::load(const std::string& path) {
    return imageFrom(IMG_Load(path.c_str()), path);
}

Image Image::decode(std::string_view bytes) {
    // The 0 leaves closing to the temporary stream, which lives until the whole expression is
    // done.
    return imageFrom(IMG_Load_RW(streamOf(bytes).get(), 0), "a picture");
}

Image Image::fromSvg(std::string_view svg, int width, int height, std::string_view source) {
    const Stream stream = streamOf(svg);
    return imageFrom(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr, source);
}

void Image::savePng(const std::string& path) const {
    // The surface only borrows the pixels, and saving does not write to them.
    const Surface surface{
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(data()), width_, height_, 32,
                                           width_ * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw Error("cannot write {}: {}", path, SDL_GetError());
    }
}

Color Image::sample(float u, float v) const {
    // Pixel centres lie at halves, hence the shift. In a picture 4 wide, u = 0.5 gives x = 1.5, an
    // equal blend of pixels 1 and 2. Clamping to 0..3 repeats the border pixels, and needs at
    // least one pixel each way.
    const float x = std::clamp(u * width_ - 0.5f, 0.0f, width_ - 1.0f);
    const float y = std::clamp(v * height_ - 0.5f, 0.0f, height_ - 1.0f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const auto along = [&](int row) {
        return lerp(toColor(at(left, row)), toColor(at(std::min(left + 1, width_ - 1), row)),
                    x - left);
    };
    return lerp(along(top), along(std::min(top + 1, height_ - 1)), y - top);
}

void Image::paste(const Image& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width_, width_);
    // Without a common column the count below would not be positive. Rows need no such test, since
    // their loop then never runs.
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height_, height_); ++row) {
        // With a source 4 wide at x = -1, `left` is 0 and `right` is 3, so its columns 1 to 3 land
        // in columns 0 to 2.
        std::copy_n(&source.at(left - x, row - y), right - left, &at(left, row));
    }
}

}  // namespace engine
