/*
 * Fills a page from left to right and top to bottom, and writes it out when the next row would not
 * fit. `add` needs at least one picture, and measures the row by the first.
 */
#include "gallery/contact_sheet.h"

#include <fmt/core.h>

#include <algorithm>

namespace drive {

using namespace engine;

void ContactSheet::add(const std::vector<Image>& pictures) {
    const int width = pictures.front().width();
    const int height = pictures.front().height();
    if (x_ + width * static_cast<int>(pictures.size()) > pageWidth) {
        x_ = 0;
        y_ = bottom_;
    }
    if (y_ + height > pageHeight) savePage();
    for (const Image& picture : pictures) {
        placed_.push_back({picture, x_, y_});
        x_ += width;
    }
    bottom_ = std::max(bottom_, y_ + height);
}

void ContactSheet::savePage() {
    if (placed_.empty()) return;
    // The page is cut to the height in use, so a last page with one row is short.
    Image page(pageWidth, bottom_, {.a = 255});
    for (const Placed& item : placed_) page.paste(item.picture, item.x, item.y);

    const std::string file =
        ++pages_ == 1 ? path_ + ".png" : fmt::format("{}-{}.png", path_, pages_);
    page.savePng(file);
    fmt::print("{}\n", file);
    placed_.clear();
    x_ = y_ = bottom_ = 0;
}

}  // namespace drive
