#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

/// One value in a designer's JSON file, which may carry comments. Whatever is missing, of the
/// wrong type or out of range is an `Error` that names the file and the field:
/// `levels/1.json: waves[2].speed: expected a number`.
class DataNode {
public:
    /// Reads the named file of the data folder.
    static DataNode load(std::string_view name);
    static DataNode parse(std::string_view text, std::string_view fileName);

    /// A field or item may be absent: that is an error only once it is read without a fallback.
    DataNode operator[](std::string_view field) const;
    DataNode operator[](std::size_t index) const;
    bool exists() const { return value_ != nullptr; }
    bool has(std::string_view field) const { return (*this)[field].exists(); }
    bool isNumber() const;

    float number() const;
    int integer() const;
    bool boolean() const;
    std::string text() const;
    Vec2 vec2() const;    ///< From `[x, y]`.
    Vec3 vec3() const;    ///< From `[x, y, z]`.
    Color color() const;  ///< From "#rrggbb".

    /// Both ends are allowed.
    float numberIn(float lowest, float highest) const;
    int integerIn(int lowest, int highest) const;

    float numberOr(float fallback) const { return exists() ? number() : fallback; }
    int integerOr(int fallback) const { return exists() ? integer() : fallback; }
    bool booleanOr(bool fallback) const { return exists() ? boolean() : fallback; }
    std::string textOr(std::string fallback) const { return exists() ? text() : fallback; }
    /// The fallback is not held to the bounds.
    float numberInOr(float lowest, float highest, float fallback) const {
        return exists() ? numberIn(lowest, highest) : fallback;
    }
    int integerInOr(int lowest, int highest, int fallback) const {
        return exists() ? integerIn(lowest, highest) : fallback;
    }

    /// The value that goes with this node's text: `choice<Side>({{"left", Side::left}, ...})`.
    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::vector<std::string_view> names;
        for (const auto& entry : choices) names.push_back(entry.first);
        return choices.begin()[indexAmong(names)].second;
    }

    std::vector<DataNode> items() const;
    std::vector<DataNode> itemsOrNone() const;
    /// In the file's order.
    std::vector<std::pair<std::string, DataNode>> fields() const;

    /// Rejects any other field, so that a misspelt one is not silently ignored.
    DataNode allowOnly(std::initializer_list<std::string_view> known) const;
    /// Throws an `Error` about this field, for a check of the caller's own.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Document;
    struct Reader;

    DataNode(std::shared_ptr<const Document> document, const void* value, std::string path);
    std::size_t indexAmong(const std::vector<std::string_view>& names) const;

    std::shared_ptr<const Document> document_;
    const void* value_;  ///< A JSON value inside the document; null when absent.
    std::string path_;
};

}  // namespace engine
