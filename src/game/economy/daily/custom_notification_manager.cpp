/*
 * Schedules two reminders: a single one 3 hours after the manager's first creation, and one that
 * repeats every 12 hours.
 */
#include "game/economy/daily/custom_notification_manager.h"

#include "engine/platform/notifications.h"
#include "engine/platform/preferences.h"
#include "game/core/constants.h"

namespace game {

using namespace engine;

namespace {

constexpr int hour = 60 * 60;
constexpr char repeatingScheduledKey[] = "Notification1";

}  // namespace

void CustomNotificationManager::setNotificationWithId(int id, int delay, std::string_view title,
                                                      std::string_view desc, bool isRepeating) {
    // Times are in seconds, and a period of 0 means no repeat. A repeating delay of 43200 is first
    // due 12 hours from now and then every 12 hours.
    notifications().schedule(id, {.title = std::string(title),
                                  .message = std::string(desc),
                                  .due = calendar().now() + delay,
                                  .period = isRepeating ? delay : 0});
}

void CustomNotificationManager::onFirstCreate() {
    setNotificationWithId(Constants::QUARTER_NOTIFICATION_ID, 3 * hour, "Champ!!!",
                          "Are you scared to defend country assets.??", false);
}

void CustomNotificationManager::onStart() {
    // Scheduling again at each start would replace the pending reminder and push it another 12
    // hours away.
    if (preferences().getInt(repeatingScheduledKey) != 0) return;
    setNotificationWithId(Constants::ALLTIME_NOTIFICATION_ID, 12 * hour, Constants::GAME_NAME,
                          "Get ready for exciting surprise", true);
    // Stored last, so if scheduling throws, the next start tries again.
    preferences().setInt(repeatingScheduledKey, 1);
}

}  // namespace game
