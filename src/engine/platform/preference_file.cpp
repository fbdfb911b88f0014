#include "engine/platform/preference_file.h"

#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/profile_folder.h"

namespace engine {

namespace {

/// Moves a database and its log to a name that nothing has yet.
void setAside(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    for (const char* suffix : {"-wal", "-journal", ""}) {
        if (fileExists(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix);
    }
}

/// Nothing, for a file that is missing, never written or damaged.
std::optional<PreferenceMap> readOrSetAside(const std::string& path, bool& damaged) {
    if (!fileExists(path)) return std::nullopt;
    try {
        return PreferenceDatabase(path).read();
    } catch (const DamagedFile& damage) {
        logWarning("{} is damaged and is set aside: {}", path, damage.what());
    } catch (const Error& failure) {
        throw Error("cannot read {}: {}", path, failure.what());
    }
    setAside(path);
    damaged = true;
    return std::nullopt;
}

}  // namespace

PreferenceFile::PreferenceFile(const ProfileFolder& folder)
    : path_(folder.path("preferences.db")), backupPath_(folder.path("preferences.backup.db")) {}

PreferenceFile::Contents PreferenceFile::load() {
    Contents contents;
    std::optional<PreferenceMap> values = readOrSetAside(path_, contents.damaged);
    if (!values) {
        values = readOrSetAside(backupPath_, contents.damaged);
        contents.fromBackup = values.has_value();
    }
    if (values) contents.values = std::move(*values);
    return contents;
}

void PreferenceFile::save(const PreferenceMap& values, const std::set<std::string>& keys) {
    try {
        if (!database_) database_.emplace(path_);
        database_->write(values, keys);
    } catch (const Error& failure) {
        database_.reset();
        throw Error("cannot save {}: {}", path_, failure.what());
    }
}

void PreferenceFile::backUp(const PreferenceMap& values) const {
    try {
        writeFile(backupPath_, PreferenceDatabase::fileHolding(values));
    } catch (const Error& failure) {
        logWarning("{}", failure.what());
    }
}

}  // namespace engine
