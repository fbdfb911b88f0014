#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace game {

/// The decimal number that is the whole of `text`, give or take blanks around it and a plus sign.
/// Nothing for any other text, and for a number that a `Number` cannot hold.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace game
