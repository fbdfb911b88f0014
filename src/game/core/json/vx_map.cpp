/*
 * Builds a VxMap from decoded JSON and reads it back by key with defaults. The constructor and the
 * converted functions call each other, so nested objects become shared maps and arrays shared
 * lists. The getters start from GetProperty, which gives a shared empty value for an absent key;
 * they differ in whether they convert a value and in what they do when it does not fit.
 */
#include "game/core/json/vx_map.h"

#include <utility>

#include "engine/platform/error.h"
#include "engine/platform/log.h"
#include "game/core/json/json_value.h"

namespace game {

using namespace engine;

namespace {

VxValue converted(const JsonValue& value);

VxValue convertedList(const JsonArray& array) {
    const bool ofMaps = !array.empty() && array.front().as<JsonObject>();
    auto list = std::make_shared<VxList>();
    for (const JsonValue& item : array) {
        // The first item decides for the whole list: [{}, 5] keeps its length but holds nothing in
        // second place, while [5, {}] keeps both.
        list->push_back(ofMaps && !item.as<JsonObject>() ? VxValue{} : converted(item));
    }
    return list;
}

VxValue converted(const JsonValue& value) {
    if (const auto* flag = value.as<bool>()) return *flag;
    if (const auto* whole = value.as<int>()) return *whole;
    if (const auto* number = value.as<float>()) return *number;
    if (const auto* text = value.as<std::string>()) return *text;
    if (const auto* array = value.as<JsonArray>()) return convertedList(*array);
    // Nested objects go through the constructor, so its dropping of empty lists applies at every
    // level of objects. An empty list directly inside another list is kept.
    if (value.as<JsonObject>()) return std::make_shared<VxMap>(value);
    return {};
}

template <class T>
T convertedOr(const VxMap& map, std::string_view key, T fallback,
              std::optional<T> (VxValue::*convert)() const) {
    const VxValue& value = map.GetProperty(key);
    // An absent key and a key holding nothing both take the default; only a value that is there
    // can fail to convert.
    if (value.isNothing()) return fallback;
    if (const std::optional<T> result = (value.*convert)()) return *result;
    throw Error("\"{}\" holds a value that does not convert", key);
}

}  // namespace

VxMap::VxMap(const JsonValue& decoded) {
    const auto* object = decoded.as<JsonObject>();
    if (!object) return;
    for (const auto& [key, value] : *object) {
        const auto* array = value.as<JsonArray>();
        if (!array || !array->empty()) properties_.emplace(key, converted(value));
    }
}

std::vector<std::string> VxMap::GetAllKeysN() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : properties_) keys.push_back(key);
    return keys;
}

VxList VxMap::GetAllValuesN() const {
    VxList values;
    for (const auto& [key, value] : properties_) values.push_back(value);
    return values;
}

void VxMap::SetProperty(std::string key, VxValue value) {
    properties_.insert_or_assign(std::move(key), std::move(value));
}

bool VxMap::DeleteValueForKey(std::string_view key) {
    return properties_.erase(std::string(key));
}

const VxValue& VxMap::GetProperty(std::string_view key) const {
    // Static, so that the returned reference stays valid after the call.
    static const VxValue nothing;
    const auto found = properties_.find(key);
    return found == properties_.end() ? nothing : found->second;
}

int VxMap::GetIntValueForKey(std::string_view key, int fallback) const {
    const VxValue& value = GetProperty(key);
    if (value.isNothing()) return fallback;
    const auto whole = value.toLong();
    // toLong covers 64 bits, so the range is checked before narrowing: 3000000000 as text converts
    // there, but is logged here and gives the fallback.
    if (whole && std::in_range<int>(*whole)) return static_cast<int>(*whole);
    logWarning("Exception while converting to int: \"{}\" is not a 32-bit whole number", key);
    return fallback;
}

double VxMap::GetDoubleValueForKey(std::string_view key, double fallback) const {
    return convertedOr(*this, key, fallback, &VxValue::toDouble);
}

std::int64_t VxMap::GetLongValueForKey(std::string_view key, int fallback) const {
    return convertedOr<std::int64_t>(*this, key, fallback, &VxValue::toLong);
}

bool VxMap::GetBoolValueForKey(std::string_view key, bool fallback) const {
    return convertedOr(*this, key, fallback, &VxValue::toBool);
}

float VxMap::GetFloatValueForKey(std::string_view key, int fallback) const {
    // Nothing is tested first because GetProperty<float> throws for a key that is present but
    // holds nothing. It also throws for a stored int, so 5 is an error where 5.5 is read.
    return GetProperty(key).isNothing() ? static_cast<float>(fallback) : GetProperty<float>(key);
}

std::string VxMap::GetStringValueForKey(std::string_view key, std::string fallback) const {
    const std::string* text = GetProperty<std::string>(key);
    // An empty text counts as missing and gives the fallback.
    if (text && !text->empty()) return *text;
    return fallback;
}

std::string VxMap::ToString() const {
    std::string text = "{";
    for (const auto& [key, value] : properties_) {
        // as gives a pointer, so false is quoted just like true. Nothing is written as an empty
        // pair of quotes, while numbers, maps and lists stand bare.
        const bool quoted = value.isNothing() || value.as<std::string>() || value.as<bool>();
        // A length above 1 means that an entry already follows the brace.
        if (text.size() > 1) text += ',';
        text += fmt::format("\"{0}\":{1}{2}{1}", key, quoted ? "\"" : "", value.toText());
    }
    return text + '}';
}

void VxMap::throwWrongType(std::string_view key) {
    throw Error("\"{}\" holds a value of another type", key);
}

}  // namespace game
