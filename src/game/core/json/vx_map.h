#pragma once

#include <map>
#include <string_view>

#include "game/core/json/vx_value.h"

namespace game {

struct JsonValue;

/// Values by exact key, with getters that fall back on a default. A key can be present and hold
/// nothing. A copy is shallow: it shares the nested maps and lists.
class VxMap {
public:
    using Dictionary = std::map<std::string, VxValue, std::less<>>;

    VxMap() = default;
    explicit VxMap(Dictionary properties) : properties_(std::move(properties)) {}
    /// Empty unless `decoded` is an object. Keys with an empty list are dropped, and a list that
    /// starts with an object holds nothing in place of each item that is not one.
    explicit VxMap(const JsonValue& decoded);

    int count() const { return static_cast<int>(properties_.size()); }
    /// The keys as they stand at any time, each with its value.
    const Dictionary& Properties() const { return properties_; }
    std::vector<std::string> GetAllKeysN() const;
    VxList GetAllValuesN() const;
    Dictionary& GetDictionary() { return properties_; }

    bool ContainsProperty(std::string_view key) const { return properties_.contains(key); }
    void SetProperty(std::string key, VxValue value);
    /// False if the key was absent.
    bool DeleteValueForKey(std::string_view key);

    /// Nothing when the key is absent.
    const VxValue& GetProperty(std::string_view key) const;
    /// A number or boolean, 0 when the key is absent; or a pointer to a text, map or list, null
    /// when there is nothing. A value of another type is an `Error`.
    template <class T>
    auto GetProperty(std::string_view key) const;
    template <class T>
    auto GetValueForKey(std::string_view key) const {
        return GetProperty<T>(key);
    }

    /// Each is null when the key holds anything else.
    const VxMap* operator[](std::string_view key) const { return GetProperty(key).as<VxMap>(); }
    const VxList* GetIList(std::string_view key) const { return GetProperty(key).as<VxList>(); }
    /// `T` is `VxMap` for a list that starts with a map, and `VxValue` for any other.
    template <class T>
    const VxList* GetList(std::string_view key) const {
        const VxList* list = GetIList(key);
        const bool ofMaps = list && !list->empty() && list->front().as<VxMap>();
        return ofMaps == std::is_same_v<T, VxMap> ? list : nullptr;
    }

    /// Logs a value that does not convert, and gives the default for it.
    int GetIntValueForKey(std::string_view key, int fallback) const;
    /// For these three, a value that does not convert is an `Error`.
    double GetDoubleValueForKey(std::string_view key, double fallback) const;
    std::int64_t GetLongValueForKey(std::string_view key, int fallback) const;
    bool GetBoolValueForKey(std::string_view key, bool fallback) const;
    /// These two convert nothing: a value of another type is an `Error`.
    float GetFloatValueForKey(std::string_view key, int fallback) const;
    std::string GetStringValueForKey(std::string_view key, std::string fallback) const;

    /// Looks like JSON, but escapes nothing: for logs.
    std::string ToString() const;

private:
    [[noreturn]] static void throwWrongType(std::string_view key);

    Dictionary properties_;
};

template <class T>
auto VxMap::GetProperty(std::string_view key) const {
    const VxValue& value = GetProperty(key);
    const T* held = value.as<T>();
    if constexpr (std::is_arithmetic_v<T>) {
        if (!held && ContainsProperty(key)) throwWrongType(key);
        return held ? *held : T{};
    } else {
        if (!held && !value.isNothing()) throwWrongType(key);
        return held;
    }
}

}  // namespace game
