#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/platform/error.h"
#include "engine/platform/preferences.h"

struct sqlite3;

namespace engine {

/// The file is there, but what it holds cannot be trusted.
class DamagedFile : public Error {
public:
    using Error::Error;
};

/// One SQLite database of preferences. Every failure is an `Error`.
class PreferenceDatabase {
public:
    explicit PreferenceDatabase(const std::string& path);

    /// The bytes of a database file that holds exactly `values`.
    static std::string fileHolding(const PreferenceMap& values);

    /// Checks the whole file first. Nothing, if no write to it was ever completed.
    std::optional<PreferenceMap> read();
    /// Brings `keys` in line with `values`, in one transaction.
    void write(const PreferenceMap& values, const std::set<std::string>& keys);

private:
    void execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
