#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

class VxMap;
struct VxValue;
using VxList = std::vector<VxValue>;

/// One value of a `VxMap`; the default is nothing. Copies share a map or a list.
struct VxValue : std::variant<std::monostate, bool, int, float, std::string, std::shared_ptr<VxMap>,
                              std::shared_ptr<VxList>> {
    using variant::variant;

    bool isNothing() const { return std::holds_alternative<std::monostate>(*this); }

    /// Null when it is of another kind.
    template <class T>
    const T* as() const {
        if constexpr (std::is_same_v<T, VxMap> || std::is_same_v<T, VxList>) {
            const auto* held = std::get_if<std::shared_ptr<T>>(this);
            return held ? held->get() : nullptr;
        } else {
            return std::get_if<T>(this);
        }
    }

    /// Text as it is, numbers in decimal, "True" or "False", and no text for nothing.
    std::string toText() const;

    /// These convert numbers, booleans and decimal text, and give nothing for the rest.
    std::optional<double> toDouble() const;
    /// Rounds halves to the even neighbour.
    std::optional<std::int64_t> toLong() const;
    std::optional<bool> toBool() const;
};

}  // namespace game
