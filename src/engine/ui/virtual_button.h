#pragma once

#include <string>

namespace engine {

class Control;

/// Holds the virtual button of that name down for as long as `control` is held.
void bindVirtualButton(Control& control, std::string name);

}  // namespace engine
