#pragma once

#include <map>
#include <string>

#include "engine/platform/calendar.h"

namespace engine {

struct Notification {
    std::string title;  ///< One line of English, as is the message.
    std::string message;
    UtcTime due = 0;
    UtcTime period = 0;  ///< Seconds between repeats; 0 for none.
};

/// Reminders by id, kept in the preferences. Each becomes a notice in the first frame that finds it
/// due: once, however long the game was closed.
class Notifications {
public:
    Notifications();

    /// Replaces any other with that id.
    void schedule(int id, Notification notification);

private:
    void postDue();

    std::map<int, Notification> pending_;
};

inline Notifications& notifications() {
    return shared<Notifications>();
}

}  // namespace engine
