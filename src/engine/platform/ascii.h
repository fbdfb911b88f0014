#pragma once

#include <string>
#include <string_view>

namespace engine {

/// With the ASCII letters in lower case, for comparing names and schemes.
inline std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

}  // namespace engine
