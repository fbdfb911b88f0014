#include "game/core/json/vx_value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "game/core/json/vx_map.h"
#include "game/core/parse_number.h"

namespace game {

namespace {

std::string listText(const VxList& list) {
    std::string text = "[";
    for (const VxValue& item : list) {
        if (text.size() > 1) text += ',';
        // Anything but a map is quoted, numbers too: a list of 1 and 2 gives ["1","2"].
        text += item.as<VxMap>() ? item.toText() : fmt::format("\"{}\"", item.toText());
    }
    return text + ']';
}

bool equalsInAnyCase(std::string_view text, std::string_view lowerCase) {
    // Only text is lowered, so the second argument must already be in lower case. tolower needs
    // the unsigned char, as a negative value is undefined for it.
    return std::ranges::equal(text, lowerCase, {}, [](unsigned char c) { return std::tolower(c); });
}

}  // namespace

std::string VxValue::toText() const {
    if (const auto* text = as<std::string>()) return *text;
    if (const auto* flag = as<bool>()) return *flag ? "True" : "False";
    if (const auto* whole = as<int>()) return std::to_string(*whole);
    if (const auto* number = as<float>()) return fmt::format("{}", *number);
    if (const auto* map = as<VxMap>()) return map->ToString();
    if (const auto* list = as<VxList>()) return listText(*list);
    return {};
}

std::optional<double> VxValue::toDouble() const {
    if (const auto* flag = as<bool>()) return *flag;
    if (const auto* whole = as<int>()) return *whole;
    if (const auto* number = as<float>()) return *number;
    const auto* text = as<std::string>();
    const auto parsed = text ? parseNumber<double>(*text) : std::nullopt;
    return parsed && std::isfinite(*parsed) ? parsed : std::nullopt;
}

std::optional<std::int64_t> VxValue::toLong() const {
    // Text is parsed as an integer directly, since a double would lose digits beyond 2 to the
    // 53rd.
    if (const auto* text = as<std::string>()) return parseNumber<std::int64_t>(*text);
    const auto number = toDouble();
    // Written as a negation so that NaN, which fails every comparison, is refused along with
    // infinity and numbers too large for llrint.
    if (!number || !(std::abs(*number) < 0x1p63)) return std::nullopt;
    return std::llrint(*number);
}

std::optional<bool> VxValue::toBool() const {
    if (const auto* text = as<std::string>()) {
        // "1" and "yes" must match exactly, while "true" may be in any case.
        if (*text == "1" || *text == "yes" || equalsInAnyCase(*text, "true")) return true;
        if (equalsInAnyCase(*text, "false")) return false;
        return std::nullopt;
    }
    const auto number = toDouble();
    return number ? std::optional(*number != 0) : std::nullopt;
}

}  // namespace game
