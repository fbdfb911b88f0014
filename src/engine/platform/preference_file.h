#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/preference_database.h"

namespace engine {

/// The saved preferences of a profile, and their backup.
class PreferenceFile {
public:
    struct Contents {
        PreferenceMap values;
        bool fromBackup = false;  ///< Then none of them is in the file itself yet.
        bool damaged = false;     ///< Whether a file had to be set aside.
    };

    explicit PreferenceFile(const ProfileFolder& folder);

    /// A file that is there but cannot be opened is an `Error`: playing on would hide it.
    Contents load();
    /// Saves `keys`, all or none. A failure is an `Error`, and may be tried again.
    void save(const PreferenceMap& values, const std::set<std::string>& keys);
    /// A failure leaves the last backup as it was, with a warning.
    void backUp(const PreferenceMap& values);

private:
    /// Nothing, for a file that is missing, never written or damaged.
    std::optional<PreferenceMap> read(const std::string& path);
    /// Comes before every write, in case the folder was read-only when the damage was found.
    void setDamagedAside();

    std::string path_;
    std::string backupPath_;
    std::vector<std::string> damaged_;  ///< Files that are still to be set aside.
    std::optional<PreferenceDatabase> database_;
};

}  // namespace engine
