#include "engine/platform/preference_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/profile_folder.h"

namespace engine {

namespace {

/// What the names of a database's files end in: its logs, and then itself.
constexpr const char* suffixes[] = {"-wal", "-journal", ""};

/// True too for a folder or anything else that holds the name.
bool taken(const std::string& path) {
    std::error_code unseen;
    return std::filesystem::exists(std::filesystem::symlink_status(path, unseen));
}

bool isWritable(const std::filesystem::path& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

/// Moves a database to a name that nothing has yet. A failure is an `Error`.
void setAside(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || taken(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    for (const char* suffix : suffixes) {
        std::error_code failure;
        if (taken(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix, failure);
        if (failure) throw Error("cannot set {} aside: {}", path, failure.message());
    }
}

/// The values of the database in `file`, which is `path` or a copy of it. A fault that does not
/// show damage is an `Error` that names `path`.
std::optional<PreferenceMap> readAs(const std::string& file, const std::string& path) {
    try {
        return PreferenceDatabase(file).read();
    } catch (const DamagedFile&) {
        throw;
    } catch (const Error& failure) {
        throw Error("cannot read {}: {}", path, failure.what());
    }
}

/// SQLite writes even to read a database that has a log, so one that is read-only is copied first.
std::optional<PreferenceMap> readDatabase(const std::string& path) {
    if (isWritable(path) && isWritable(std::filesystem::path(path).parent_path())) {
        return readAs(path, path);
    }
    const TemporaryFolder scratch;
    const std::string copy = scratch.path() + "/copy.db";
    for (const char* suffix : suffixes) {
        if (fileExists(path + suffix)) writeFile(copy + suffix, readFile(path + suffix));
    }
    return readAs(copy, path);
}

}  // namespace

PreferenceFile::PreferenceFile(const ProfileFolder& folder)
    : path_(folder.path("preferences.db")), backupPath_(folder.path("preferences.backup.db")) {}

PreferenceFile::Contents PreferenceFile::load() {
    Contents contents;
    std::optional<PreferenceMap> values = read(path_);
    if (!values) {
        values = read(backupPath_);
        contents.fromBackup = values.has_value();
    }
    if (values) contents.values = std::move(*values);
    contents.damaged = !damaged_.empty();
    try {
        setDamagedAside();
    } catch (const Error& failure) {
        logWarning("{}", failure.what());
    }
    return contents;
}

void PreferenceFile::save(const PreferenceMap& values, const std::set<std::string>& keys) {
    try {
        setDamagedAside();
        if (!database_) database_.emplace(path_);
        database_->write(values, keys);
    } catch (const Error& failure) {
        database_.reset();
        throw Error("cannot save {}: {}", path_, failure.what());
    }
}

void PreferenceFile::backUp(const PreferenceMap& values) {
    try {
        setDamagedAside();
        writeFile(backupPath_, PreferenceDatabase::fileHolding(values));
    } catch (const Error& failure) {
        logWarning("{}", failure.what());
    }
}

std::optional<PreferenceMap> PreferenceFile::read(const std::string& path) {
    if (!taken(path)) return std::nullopt;
    if (!fileExists(path)) {
        logWarning("{} is not a file, and is set aside", path);
    } else {
        try {
            return readDatabase(path);
        } catch (const DamagedFile& damage) {
            logWarning("{} is damaged and is set aside: {}", path, damage.what());
        }
    }
    damaged_.push_back(path);
    return std::nullopt;
}

void PreferenceFile::setDamagedAside() {
    for (; !damaged_.empty(); damaged_.pop_back()) setAside(damaged_.back());
}

}  // namespace engine
