#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace game {

class VxMap;

/// Fills a record's fields from one object of the missions file. An absent key leaves its field
/// alone, and null gives it `whenNull`. A value of the wrong shape is logged and counts as absent.
/// Each `read` tells whether it set the field.
class RecordReader {
public:
    explicit RecordReader(const VxMap& map) : map_(map) {}

    /// A value that is no whole number counts as null.
    bool read(std::string_view key, int& field, int whenNull) const;
    bool read(std::string_view key, float& field, float whenNull) const;
    bool read(std::string_view key, bool& field, bool whenNull) const;
    bool read(std::string_view key, std::string& field) const;
    /// Only when all of "playerPosX", "playerPosY" and "playerPosZ" are there.
    void readPlayerPosition(engine::Vec3& field) const;

    /// Null when absent.
    const VxMap* object(std::string_view key) const;
    /// The items of an array. One that is no object is null, so that the others keep their places.
    std::vector<const VxMap*> objects(std::string_view key) const;

    /// Appends one record, built from its map, for each item of an array.
    template <class Record>
    void readRecords(std::string_view key, std::vector<Record>& records) const {
        for (const VxMap* item : objects(key)) records.emplace_back(item);
    }

private:
    const VxMap& map_;
};

}  // namespace game
