#pragma once

#include <string_view>

#include "game/core/persistent_manager.h"

namespace game {

/// Schedules the reminders to come back and play.
class CustomNotificationManager : public PersistentManager<CustomNotificationManager> {
public:
    CustomNotificationManager() : PersistentManager(&GameController::customNotificationManager) {}

    /// Shows it after `delay` seconds, and if it repeats, that often. It replaces any other with
    /// the same id.
    static void setNotificationWithId(int id, int delay, std::string_view title,
                                      std::string_view desc, bool isRepeating);

    void onStart() override;

private:
    void onFirstCreate() override;
};

}  // namespace game
