#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/shared.h"

namespace engine {

class PreferenceFile;
class ProfileFolder;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// Saved values by key, read from memory. All the writes of one frame are saved together at its
/// end, whole or not at all. A key that is missing, or holds another type, reads as the fallback.
class Preferences {
public:
    /// Kept in memory only.
    Preferences();
    /// Kept in `folder`. A damaged file is set aside and its backup restored, with a notice.
    explicit Preferences(const ProfileFolder& folder);
    ~Preferences();

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool has(std::string_view key) const { return values_.contains(key); }
    const PreferenceMap& all() const { return values_; }

    void set(std::string_view key, PreferenceValue value);
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void remove(std::string_view key);

private:
    void commit();
    bool save();

    PreferenceMap values_;
    std::set<std::string> unsaved_;
    std::unique_ptr<PreferenceFile> file_;
    std::optional<float> retryAt_;  ///< Real time; set while saving fails.
    float remindAt_ = 0;            ///< Real time from which a failure is told again.
    float backUpAt_ = 0;            ///< Real time from which a save also renews the backup.
    bool backupStale_ = false;
};

inline Preferences& preferences() {
    return shared<Preferences>();
}

}  // namespace engine
