/*
 * Keeps an event's handlers in order and runs them from a copy, so a handler may add or remove
 * others meanwhile.
 */
#include "game/core/game_event.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace game {

using namespace engine;

void GameEvent::raise() {
    std::erase_if(handlers_, [](const Handler& handler) { return !handler.target; });
    for (const Handler& handler : std::vector(handlers_)) {
        // Tested again because an earlier call in this loop may have destroyed the target.
        if (handler.target) logFailures(handler.call);
    }
}

void GameEvent::removeLast(const Component& target,
                           const std::function<bool(const std::any&)>& isOperation) {
    const auto last = std::find_if(handlers_.rbegin(), handlers_.rend(), [&](const Handler& other) {
        return other.target.get() == &target && isOperation(other.operation);
    });
    // A reverse iterator's base lies one past its element, so stepping on first makes base point
    // at the match itself.
    if (last != handlers_.rend()) handlers_.erase(std::next(last).base());
}

}  // namespace game
