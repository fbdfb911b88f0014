#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/random.h"

/// Cuts, copies or overwrites a part of `text`, or slips in one of `pieces`.
inline void damage(std::string& text, const std::vector<std::string>& pieces,
                   engine::Random& random) {
    const auto place = [&] { return random.range(0, static_cast<int>(text.size())); };
    const std::size_t at = place();
    switch (random.range(0, 5)) {
        case 0:
            text.erase(at, random.range(1, 20));
            break;
        case 1:
            text.insert(at, text.substr(place(), 40));
            break;
        case 2:
            text.replace(at, 1, 1, static_cast<char>(random.bits()));
            break;
        case 3:
            text.insert(at, random.pick(pieces));
            break;
        default:
            text.resize(random.chance(0.2f) ? at : text.size());
    }
}

/// `text` after a few edits, mostly with what means something to a JSON reader.
inline std::string mutatedJson(std::string text, engine::Random& random) {
    static const std::vector<std::string> pieces{
        "{",    "}",     "[",       "]",      ",",     ":",         "\"",
        "\\",   "\\u",   "\\ud800", "null",   "true",  "1e38",      "1.0e-50",
        "-",    "[1]",   "{}",      "[{},1]", "\xff",  "\xf0\x9f",  "\"\"",
        "[[]]", "-3e10", "3.0e38",  {'\0'},   "\"x\"", "\"1e300\"", std::string(300, '[')};
    for (int edits = random.range(1, 4); edits > 0; --edits) {
        if (random.range(0, 6) > 0) {
            damage(text, pieces, random);
            continue;
        }
        // Still well formed, but with a value of another shape under the key.
        const std::size_t colon = text.find(':', random.range(0, static_cast<int>(text.size())));
        text.insert(std::min(colon, text.size()), ":" + random.pick(pieces) + ",\"moved\"");
    }
    return text;
}
