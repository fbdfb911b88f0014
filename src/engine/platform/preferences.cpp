/*
 * Answers reads from a map in memory and saves changes in batches. `set` and `remove` alter
 * `values_` and note the key in `unsaved_`; the handler of the commit phase hands those keys to
 * `file_`, spaces out retries after a failure, and renews the backup from time to time. Without a
 * folder there is no file and no handler, so nothing is ever saved.
 */
#include "engine/platform/preferences.h"

#include "engine/platform/log.h"
#include "engine/platform/notices.h"
#include "engine/platform/preference_file.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

constexpr float retryInterval = 2;      // Seconds.
constexpr float backupInterval = 60;    // Seconds.
constexpr float reminderInterval = 60;  // Seconds, between notices while saves fail.

template <class T>
T valueOr(const PreferenceMap& values, std::string_view key, T fallback) {
    const auto entry = values.find(key);
    // Nothing is converted: a key that holds the int 3 gives `getFloat(key, 0.5f)` as 0.5.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences() = default;

Preferences::Preferences(const ProfileFolder& folder)
    : file_(std::make_unique<PreferenceFile>(folder)) {
    PreferenceFile::Contents contents = file_->load();
    values_ = std::move(contents.values);
    // Values that came from the backup are already in it; any others are backed up at the first
    // commit that has no failed save.
    backupStale_ = !contents.fromBackup && !values_.empty();
    if (contents.fromBackup) {
        // The main file has none of these values yet, so all of them are marked for the first
        // commit.
        for (const auto& entry : values_) unsaved_.insert(entry.first);
        notices().post("Your saved game was damaged. The last backup has been restored.");
    } else if (contents.damaged) {
        notices().post("Your saved game was damaged and had no backup. A new one has begun.");
    }
    // The handler keeps `this`, so the object must live as long as the engine runs this phase.
    Engine::current().on(Phase::commit, [this] { commit(); });
}

Preferences::~Preferences() {
    logFailures([this] {
        if (!file_) return;
        retryAt_.reset();  // What a last failure leaves unsaved is lost, so it is logged.
        // `save` also succeeds when nothing is unsaved, so a stale backup is renewed here without
        // waiting for `backUpAt_`.
        if (save() && backupStale_) file_->backUp(values_);
    });
}

int Preferences::getInt(std::string_view key, int fallback) const {
    return valueOr(values_, key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return valueOr(values_, key, fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    return valueOr(values_, key, std::string(fallback));
}

void Preferences::remove(std::string_view key) {
    // A key in `unsaved_` that is gone from `values_` is what makes the database delete its row.
    if (values_.erase(std::string(key)) > 0) unsaved_.emplace(key);
}

void Preferences::set(std::string_view key, PreferenceValue value) {
    const auto entry = values_.find(key);
    // The type counts too, so 1 over 1.0f is a change. NaN equals nothing, so setting it always
    // causes a save.
    if (entry != values_.end() && entry->second == value) return;
    values_[std::string(key)] = std::move(value);
    unsaved_.emplace(key);
}

void Preferences::commit() {
    const float now = gameTime().realNow();
    if (retryAt_ && now < *retryAt_) return;
    if (!save()) {
        // A first failure at 10 s is told at once. Retries follow about every 2 s, but only one at
        // 70 s or later tells it again.
        if (!retryAt_ || now >= remindAt_) {
            notices().post("Your progress cannot be saved. Is the disk full?");
            remindAt_ = now + reminderInterval;
        }
        retryAt_ = now + retryInterval;
        return;
    }
    if (retryAt_) notices().post("Your progress has been saved.");
    retryAt_.reset();

    // After a backup at 100 s, saves at 105 s and 130 s only leave it stale; the first commit from
    // 160 s on renews it.
    if (!backupStale_ || now < backUpAt_) return;
    file_->backUp(values_);
    backupStale_ = false;
    backUpAt_ = now + backupInterval;
}

bool Preferences::save() {
    if (unsaved_.empty()) return true;
    try {
        file_->save(values_, unsaved_);
    } catch (const Error& failure) {
        if (!retryAt_) logWarning("{}", failure.what());
        return false;
    }
    // Cleared only on success, so keys that failed are tried again together with later ones.
    unsaved_.clear();
    backupStale_ = true;
    return true;
}

}  // namespace engine
