#include "game/core/persistent_manager.h"

#include <utility>

namespace game {

using namespace engine;

bool persistIfFirst(Component& component, bool& isCreated, CopyRemoval removal) {
    if (!std::exchange(isCreated, true)) {
        component.object().makePersistent();
        return true;
    }
    component.setEnabled(false);  // A copy does no work in the frame that it has left.
    if (removal == CopyRemoval::atOnce) {
        destroyNow(component.object());
    } else {
        destroy(component.object());
    }
    return false;
}

}  // namespace game
