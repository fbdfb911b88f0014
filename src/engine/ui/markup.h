#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

struct Character {
    char32_t code = 0;
    std::string_view bytes;      ///< Its part of the text.
    std::optional<Color> color;  ///< Of the span that it is in.
};

/// Reads UTF-8 with "<color>" spans. A broken byte becomes U+FFFD, and a tag that is not understood
/// stays as text.
std::vector<Character> readMarkup(std::string_view text);

}  // namespace engine
