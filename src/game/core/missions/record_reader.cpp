/*
 * Copies values from one JSON object into typed fields. Each read first asks whether the key
 * exists, then, except for whole numbers, checks the shape and logs a misfit, and only then
 * writes, so a refused value leaves the field as it was. Objects and arrays come back as pointers
 * into the map, so the map must outlive both the reader and those pointers.
 */
#include "game/core/missions/record_reader.h"

#include <cmath>
#include <limits>

#include "engine/platform/log.h"
#include "game/core/json/vx_map.h"

namespace game {

using namespace engine;

namespace {

/// Logs a value that is not `expected`, and passes `fits` on.
bool check(bool fits, std::string_view key, std::string_view expected) {
    if (!fits) logError("missions file: \"{}\" must be {}, and is ignored", key, expected);
    return fits;
}

bool fitsFloat(const VxValue& value) {
    const auto number = value.toDouble();
    // Rejects NaN, for which the comparison is false, and a value such as 1e39, whose cast to
    // float would be undefined.
    return number && std::abs(*number) <= std::numeric_limits<float>::max();
}

}  // namespace

bool RecordReader::read(std::string_view key, int& field, int whenNull) const {
    if (!map_.ContainsProperty(key)) return false;
    field = map_.GetIntValueForKey(key, whenNull);
    return true;
}

bool RecordReader::read(std::string_view key, float& field, float whenNull) const {
    if (!map_.ContainsProperty(key)) return false;
    const VxValue& value = map_.GetProperty(key);
    if (!check(value.isNothing() || fitsFloat(value), key, "a number")) return false;
    field = static_cast<float>(map_.GetDoubleValueForKey(key, whenNull));
    return true;
}

bool RecordReader::read(std::string_view key, bool& field, bool whenNull) const {
    if (!map_.ContainsProperty(key)) return false;
    const VxValue& value = map_.GetProperty(key);
    if (!check(value.isNothing() || value.toBool().has_value(), key, "true or false")) return false;
    field = map_.GetBoolValueForKey(key, whenNull);
    return true;
}

bool RecordReader::read(std::string_view key, std::string& field) const {
    if (!map_.ContainsProperty(key)) return false;
    const VxValue& value = map_.GetProperty(key);
    if (!check(!value.isNothing(), key, "a text")) return false;
    field = value.toText();
    return true;
}

void RecordReader::readPlayerPosition(Vec3& field) const {
    // Filled aside, so that a missing third coordinate leaves the field as it was instead of half
    // changed.
    Vec3 position;
    const bool whole = read("playerPosX", position.x, 0) && read("playerPosY", position.y, 0) &&
                       read("playerPosZ", position.z, 0);
    if (whole) field = position;
}

const VxMap* RecordReader::object(std::string_view key) const {
    // Absence is silent, but a null value under the key is logged like any other misfit.
    if (map_.ContainsProperty(key)) check(map_[key], key, "an object");
    return map_[key];
}

std::vector<const VxMap*> RecordReader::objects(std::string_view key) const {
    const VxList* list = map_.GetIList(key);
    if (!map_.ContainsProperty(key) || !check(list, key, "an array")) return {};
    std::vector<const VxMap*> items;
    for (const VxValue& item : *list) {
        items.push_back(item.as<VxMap>());
        // The item is already added, so the size is its place from 1: in an array of an object, 7
        // and an object, item 2 is logged and stays null.
        if (!items.back() && !item.isNothing()) {
            logError("missions file: item {} of \"{}\" must be an object", items.size(), key);
        }
    }
    return items;
}

}  // namespace game
