/*
 * Parses JSON text into a JsonValue by recursive descent. Reader holds just the unread rest of the
 * text, and its steps look at the front and cut off what they consume. readValue chooses a step by
 * the next character, and readNested comes back to it through readItem for the items inside,
 * passing the depth along. A fault travels up as false, and a container is stored in its value
 * only after its closer was found.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/json/json_serializer.h"
#include "game/core/json/unicode.h"
#include "game/core/parse_number.h"

namespace game::Utils {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isPartOfNumber(char c) {
    return isDigit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

/// The character that a backslash and `letter` stand for, or 0.
char escaped(char letter) {
    constexpr std::string_view letters = "\"\\/bfnrt";
    constexpr std::string_view characters = "\"\\/\b\f\n\r\t";
    const std::size_t index = letters.find(letter);
    return index == std::string_view::npos ? '\0' : characters[index];
}

/// The number that the first four characters give in hexadecimal.
std::optional<char32_t> leadingHexUnit(std::string_view text) {
    if (text.size() < 4) return std::nullopt;
    unsigned unit = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + 4, unit, 16);
    // The stop test refuses a run that breaks off early: "12g4" parses as 0x12 but stops after two
    // characters.
    if (error != std::errc{} || stop != text.data() + 4) return std::nullopt;
    return unit;
}

std::optional<float> parseFloat(std::string_view run) {
    if (const auto number = parseNumber<float>(run)) return number;
    // A number too small for a float is 0; one too large is a fault.
    const auto wide = parseNumber<long double>(run);
    return wide && std::abs(*wide) < 1 ? std::optional(0.0f) : std::nullopt;
}

int truncated(float number) {
    using Limits = std::numeric_limits<int>;
    // Converting a float outside the range of int is undefined, so it is clamped first, as a
    // double because a float cannot hold 2147483647 exactly. 3e9 becomes 2147483647.
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

/// One pass over a text, which it never goes back in. Each `read` returns false on a fault.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    // For null the value is left untouched, so callers must pass one that still holds nothing.
    bool readValue(JsonValue& value, int depth = 0) {
        skipBlanks();
        if (rest_.empty()) return false;
        const char next = rest_.front();
        if (next == '{') return readNested<JsonObject>(value, depth + 1, "}");
        if (next == '[') return readNested<JsonArray>(value, depth + 1, "]");
        if (next == '"') return readString(value.emplace<std::string>());
        if (next == '-' || isDigit(next)) return readNumber(value);
        if (take("null")) return true;
        const bool isTrue = take("true");
        if (!isTrue && !take("false")) return false;
        value = isTrue;
        return true;
    }

private:
    void skipBlanks() { takeWhile(isBlank); }

    bool take(std::string_view prefix) {
        if (!rest_.starts_with(prefix)) return false;
        rest_.remove_prefix(prefix.size());
        return true;
    }

    template <class Test>
    std::string_view takeWhile(Test test) {
        const std::string_view run(rest_.begin(), std::ranges::find_if_not(rest_, test));
        rest_.remove_prefix(run.size());
        return run;
    }

    bool atToken() const {
        if (rest_.empty()) return false;
        return std::string_view("\"{}[]:,-").find(rest_.front()) != std::string_view::npos ||
               isDigit(rest_.front()) || rest_.starts_with("true") || rest_.starts_with("false") ||
               rest_.starts_with("null");
    }

    template <class Container>
    bool readNested(JsonValue& value, int depth, std::string_view closer) {
        // The outermost container has depth 1, so 256 levels are read and the next is a fault.
        // This bounds the recursion, which would otherwise grow with the input.
        if (depth > JsonSerializer::deepestNesting) return false;
        rest_.remove_prefix(1);
        Container container;
        while (true) {
            // Commas count as blanks here, so "[1,,2 3,]" gives 1, 2 and 3. When the text ends
            // without a closer, the closer is not found and readItem fails, which ends the loop.
            takeWhile([](char c) { return isBlank(c) || c == ','; });
            if (take(closer)) break;
            if (!readItem(container, depth)) return false;
        }
        value = std::move(container);
        return true;
    }

    bool readItem(JsonArray& array, int depth) { return readValue(array.emplace_back(), depth); }

    bool readItem(JsonObject& object, int depth) {
        std::string name;
        // atToken must come first: it is false at the end of the text, where readString would
        // remove a character that is not there.
        if (!atToken() || !readString(name)) return false;
        skipBlanks();
        JsonValue value;
        if (!take(":") || !readValue(value, depth)) return false;
        // When a name occurs twice, the later value wins.
        object.insert_or_assign(std::move(name), std::move(value));
        return true;
    }

    /// Whatever stands first is taken for the opening quote.
    bool readString(std::string& text) {
        rest_.remove_prefix(1);
        while (true) {
            // Plain characters are copied in runs up to a quote or backslash. At the end of the
            // text neither follows, so an unclosed string is cleared and reported as a fault.
            text += takeWhile([](char c) { return c != '"' && c != '\\'; });
            if (take("\"")) return true;
            if (take("\\") && readEscape(text)) continue;
            text.clear();
            return false;
        }
    }

    bool readEscape(std::string& text) {
        if (rest_.empty()) return false;
        if (take("u")) return readUnicodeEscape(text);
        // An unknown escape adds nothing, and its letter is dropped too: "a\qb" reads as "ab".
        // takeCharacter removes a whole UTF-8 character, so no stray trailing bytes stay behind.
        if (const char character = escaped(rest_.front())) text.push_back(character);
        unicode::takeCharacter(rest_);
        return true;
    }

    bool readUnicodeEscape(std::string& text) {
        std::optional<char32_t> character = leadingHexUnit(rest_);
        if (!character) return false;
        rest_.remove_prefix(4);
        // A pair of escapes is joined into one character: d83d and de00 give 0x10000 + 0xf400 +
        // 0x200 = 0x1f600. The six characters removed are the backslash, the u and four digits. If
        // no low half follows, the next escape stays unread and appendUtf8 replaces the lone half.
        if (unicode::isHighSurrogate(*character) && rest_.starts_with("\\u")) {
            const auto low = leadingHexUnit(rest_.substr(2));
            if (low && unicode::isLowSurrogate(*low)) {
                character = unicode::fromSurrogates(*character, *low);
                rest_.remove_prefix(6);
            }
        }
        unicode::appendUtf8(text, *character);
        return true;
    }

    bool readNumber(JsonValue& value) {
        const std::string_view run = takeWhile(isPartOfNumber);
        const std::optional<float> number = parseFloat(run);
        // The point alone decides the type: "1e3" becomes the int 1000, while "1.0" stays a float.
        // A run that does not parse stores 0 and returns false.
        if (run.find('.') == std::string_view::npos) {
            value = truncated(number.value_or(0));
        } else {
            value = number.value_or(0);
        }
        return number.has_value();
    }

    std::string_view rest_;
};

}  // namespace

JsonValue JsonSerializer::Decode(std::string_view text) {
    bool success = false;
    return Decode(text, success);
}

JsonValue JsonSerializer::Decode(std::optional<std::string_view> text, bool& success) {
    JsonValue value;
    // Trailing text is not looked at, so success means just that the first value was read.
    success = !text || Reader(*text).readValue(value);
    return value;
}

JsonValue JsonSerializer::Decode(std::span<const std::byte> bytes) {
    std::string text;
    for (const std::byte byte : bytes) {
        text.push_back(byte < std::byte{0x80} ? static_cast<char>(byte) : '?');
    }
    return Decode(text);
}

}  // namespace game::Utils
