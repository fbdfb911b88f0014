#pragma once

#include <tuple>
#include <type_traits>

#include "game/core/json/json_value.h"

namespace game {

/// One line of the table by which a record is written to JSON and filled from it:
///
///     static constexpr std::tuple jsonFields{JsonField{"name", &Gun::name}, ...};
template <class Record, class Member>
struct JsonField {
    const char* name;
    Member Record::*member;
};
template <class Record, class Member>
JsonField(const char*, Member Record::*) -> JsonField<Record, Member>;

template <class T>
concept JsonRecord = requires {
    T::jsonFields;
};

/// The value of a record, of a list, or of anything that a `JsonValue` holds.
template <class T>
JsonValue toJson(const T& source) {
    if constexpr (JsonRecord<T>) {
        JsonObject object;
        const auto put = [&](auto field) { object[field.name] = toJson(source.*field.member); };
        std::apply([&](auto... fields) { (put(fields), ...); }, T::jsonFields);
        return object;
    } else if constexpr (std::is_constructible_v<JsonValue, T>) {
        return source;
    } else {
        JsonArray array;
        for (const auto& item : source) array.push_back(toJson(item));
        return array;
    }
}

/// Fills `target` from `value`. Fields that have no key stay; a value of another kind empties.
template <class T>
void fillFromJson(T& target, const JsonValue& value) {
    if constexpr (std::is_same_v<T, JsonValue>) {
        target = value;
    } else if constexpr (JsonRecord<T>) {
        const auto* object = value.as<JsonObject>();
        if (!object) return void(target = T{});
        const auto take = [&](auto field) {
            const auto found = object->find(field.name);
            if (found != object->end()) fillFromJson(target.*field.member, found->second);
        };
        std::apply([&](auto... fields) { (take(fields), ...); }, T::jsonFields);
    } else if constexpr (std::is_constructible_v<JsonValue, T>) {
        const T* same = value.as<T>();
        target = same ? *same : T{};
    } else {
        target.clear();
        const auto* array = value.as<JsonArray>();
        if (!array) return;
        for (const JsonValue& item : *array) fillFromJson(target.emplace_back(), item);
    }
}

}  // namespace game
