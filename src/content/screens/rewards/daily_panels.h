#pragma once

namespace engine {
class Object;
}

namespace content::rewards {

/// Each is a panel of the menus, which covers `canvas`.
engine::Object& addWheelPanel(engine::Object& canvas);
engine::Object& addCalendarPanel(engine::Object& canvas);
engine::Object& addTaskPanel(engine::Object& canvas);

}  // namespace content::rewards
