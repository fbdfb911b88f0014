/*
 * Keeps reminders in a map and writes the whole map to the preferences after each change, from
 * where the constructor reads it back. In the input phase, those that are due become notices;
 * repeating ones then move on and the others are removed.
 */
#include "engine/platform/notifications.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/platform/notices.h"
#include "engine/platform/preferences.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

/// Holds three lines for each: its id, time and period; its title; its message.
constexpr char storeKey[] = "PendingNotifications";

std::map<int, Notification> readStored() {
    std::map<int, Notification> stored;
    std::istringstream lines(preferences().getString(storeKey));
    int id = 0;
    Notification next;
    // `ignore` skips the line break after the period, or the title would be read as empty. The
    // first malformed entry ends the loop, and those before it are kept.
    while (lines >> id >> next.due >> next.period && lines.ignore() &&
           std::getline(lines, next.title) && std::getline(lines, next.message)) {
        if (next.due >= 0) stored[id] = next;  // Any period will do: one of 0 or less comes once.
    }
    return stored;
}

void store(const std::map<int, Notification>& pending) {
    std::string lines;
    for (const auto& [id, each] : pending) {
        lines +=
            fmt::format("{} {} {}\n{}\n{}\n", id, each.due, each.period, each.title, each.message);
    }
    preferences().setString(storeKey, lines);
}

}  // namespace

Notifications::Notifications() : pending_(readStored()) {
    Engine::current().on(Phase::input, [this] { postDue(); });
}

void Notifications::schedule(int id, Notification notification) {
    pending_[id] = std::move(notification);
    store(pending_);
}

void Notifications::postDue() {
    const UtcTime now = calendar().now();
    bool posted = false;
    for (auto& [id, each] : pending_) {
        if (each.due > now) continue;
        notices().post(each.title + '\n' + each.message);
        // Moves to the first repeat after now, skipping missed ones: due at 100 with a period of
        // 60, at 250 it adds (150 / 60 + 1) * 60 = 180, giving 280.
        if (each.period > 0) each.due += ((now - each.due) / each.period + 1) * each.period;
        posted = true;
    }
    if (!posted) return;
    // Repeating reminders now lie in the future, so this removes just those that come once.
    std::erase_if(pending_, [now](const auto& entry) { return entry.second.due <= now; });
    store(pending_);
}

}  // namespace engine
