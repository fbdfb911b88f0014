#pragma once

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

/// While it lives, no file of this process can take another byte.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nothing{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

/// While it lives, a folder and its files can be read but not changed, even by a test run as root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
        setMode(0555);
        if (user_ == root) become(nobody);
    }
    ~ReadOnlyFolder() {
        become(user_);
        setMode(0755);
    }

private:
    static constexpr uid_t root = 0;
    static constexpr uid_t nobody = 65534;

    static void become(uid_t user) {
        if (seteuid(user) != 0) std::abort();
    }
    void setMode(int mode) const {
        using namespace std::filesystem;
        permissions(path_, perms(mode));
        for (const auto& file : directory_iterator(path_)) permissions(file, perms(mode));
    }

    std::string path_;
    uid_t user_ = geteuid();
};

/// While it lives, SQLite's files in one folder go through a layer that fails one chosen write,
/// flush or truncation there. Databases opened meanwhile must be closed before it ends.
class FaultyDisk {
public:
    enum class Fault {
        passing,  ///< Only that one fails.
        torn,     ///< Likewise, but half of its bytes arrive.
        lasting,  ///< All that follow fail too, until `mend`.
    };

    FaultyDisk(Fault fault, int goodWrites, std::string folder)
        : folder_(std::move(folder) + "/"), fault_(fault), untilFault_(goodWrites) {
        current_ = this;
        layer_.zName = "faulty";
        layer_.xOpen = open;
        sqlite3_vfs_register(&layer_, /*makeDflt=*/1);
    }
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&layer_);
        sqlite3_vfs_register(real_, /*makeDflt=*/1);
    }

    bool struck() const { return untilFault_ < 0; }
    void mend() { fault_ = Fault::passing; }

private:
    /// A kind of file's operations as SQLite sees them, followed by the real ones.
    struct Methods : sqlite3_io_methods {
        const sqlite3_io_methods* real;
    };

    static const sqlite3_io_methods& realOf(const sqlite3_file* file) {
        return *static_cast<const Methods*>(file->pMethods)->real;
    }

    static bool fails() {
        const int left = current_->untilFault_--;
        return left == 0 || (left < 0 && current_->fault_ == Fault::lasting);
    }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* granted) {
        const int status = current_->real_->xOpen(current_->real_, name, file, flags, granted);
        // Copies that a test reads what was saved from keep their own disk.
        const bool inFolder = name && std::string_view(name).starts_with(current_->folder_);
        if (!file->pMethods || !inFolder) return status;
        Methods& methods =
            current_->methods_.emplace_back(Methods{*file->pMethods, file->pMethods});
        methods.xWrite = write;
        methods.xSync = [](sqlite3_file* self, int kind) {
            return fails() ? SQLITE_IOERR_FSYNC : realOf(self).xSync(self, kind);
        };
        methods.xTruncate = [](sqlite3_file* self, sqlite3_int64 size) {
            return fails() ? SQLITE_IOERR_TRUNCATE : realOf(self).xTruncate(self, size);
        };
        file->pMethods = &methods;
        return status;
    }

    static int write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
        if (!fails()) return realOf(file).xWrite(file, bytes, count, offset);
        if (current_->fault_ == Fault::torn) realOf(file).xWrite(file, bytes, count / 2, offset);
        return SQLITE_IOERR_WRITE;
    }

    static inline FaultyDisk* current_ = nullptr;
    sqlite3_vfs* real_ = sqlite3_vfs_find(nullptr);
    sqlite3_vfs layer_ = *real_;
    std::deque<Methods> methods_;
    std::string folder_;
    Fault fault_;
    int untilFault_;
};
