/*
 * Ties a control's press and release signals to one virtual button; each handler keeps its own
 * copy of the name.
 */
#include "engine/ui/virtual_button.h"

#include "engine/input/virtual_input.h"
#include "engine/ui/control.h"

namespace engine {

void bindVirtualButton(Control& control, std::string name) {
    control.pressed.connect([name] { virtualInput().setButton(name, true); });
    control.released.connect([name] { virtualInput().setButton(name, false); });
}

}  // namespace engine
