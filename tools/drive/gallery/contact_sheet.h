#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"

namespace drive {

/// Lays pictures out in rows, on as many pages as they need: NAME.png, NAME-2.png and so on.
class ContactSheet {
public:
    static constexpr int pageWidth = 1920;
    static constexpr int pageHeight = 1440;

    /// `path` is without its extension.
    explicit ContactSheet(std::string path) : path_(std::move(path)) {}

    /// Keeps the pictures, which are all one size, together on a row.
    void add(const std::vector<engine::Image>& pictures);
    /// Writes what has been added since the last page, if anything, and prints the file's name.
    void savePage();

private:
    struct Placed {
        engine::Image picture;
        int x, y;
    };

    std::string path_;
    std::vector<Placed> placed_;
    int x_ = 0;
    int y_ = 0;
    int bottom_ = 0;
    int pages_ = 0;
};

}  // namespace drive
