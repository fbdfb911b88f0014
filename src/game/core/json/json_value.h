#pragma once

#include <chrono>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace game {

struct JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::map<std::string, JsonValue, std::less<>>;
/// Can be written, but is never read back as such.
using JsonTime = std::chrono::sys_time<std::chrono::microseconds>;

/// One decoded value. Text is UTF-8; the default is nothing, which is also what null reads as.
struct JsonValue
    : std::variant<std::monostate, bool, int, float, std::string, JsonArray, JsonObject, JsonTime> {
    using variant::variant;

    bool isNothing() const { return std::holds_alternative<std::monostate>(*this); }

    /// Null when it is of another kind.
    template <class T>
    const T* as() const {
        return std::get_if<T>(this);
    }
};

}  // namespace game
