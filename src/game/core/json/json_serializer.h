#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/core/json/json_fields.h"

namespace game::Utils {

/// Reads and writes the JSON of the missions file. The reader is lenient: commas may be missing,
/// doubled or trailing, and whatever follows the first value is ignored. Every number passes
/// through a `float`, and is an `int` unless it is written with a point.
class JsonSerializer {
public:
    JsonSerializer() = delete;

    static constexpr int deepestNesting = 256;

    /// Nothing for an object or array with a fault anywhere inside it.
    static JsonValue Decode(std::string_view text);
    /// No text at all gives nothing, and counts as a success.
    static JsonValue Decode(std::optional<std::string_view> text, bool& success);
    /// The bytes are ASCII; any other reads as "?".
    static JsonValue Decode(std::span<const std::byte> bytes);

    template <JsonRecord Record>
    static void Decode(Record& instance, std::string_view text) {
        const JsonValue value = Decode(text);
        if (value.as<JsonObject>()) fillFromJson(instance, value);
    }

    /// ASCII text, or nothing if `value` holds a number that is not finite.
    static std::optional<std::string> Encode(const JsonValue& value);

    template <JsonRecord Record>
    static std::optional<std::string> Encode(const Record& record) {
        return Encode(toJson(record));
    }
};

}  // namespace game::Utils
