/*
 * Cuts an id at its underscores and parses each piece as a 16-bit number.
 */
#include "game/enemies/model_id.h"

#include <algorithm>
#include <cstdint>

#include "engine/platform/error.h"
#include "game/core/parse_number.h"

namespace game {

std::array<int, 3> splitModelId(std::string_view id) {
    std::array<int, 3> numbers{};
    std::string_view rest = id;
    for (int& number : numbers) {
        const std::string_view part = rest.substr(0, rest.find('_'));
        const auto parsed = parseNumber<std::int16_t>(part);
        if (!parsed) {
            throw engine::Error("model id \"{}\" is not three numbers joined by \"_\"", id);
        }
        number = *parsed;
        // Drops the piece with its underscore, so "1_2_1" leaves "2_1". The last piece has no
        // underscore, hence the cap at what is left.
        rest.remove_prefix(std::min(part.size() + 1, rest.size()));
    }
    return numbers;
}

}  // namespace game
