#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace engine {
class Label;
}

/// Ways to keep a screen's look in line with the rules, without a component for each.
namespace content::kit {

using Action = std::function<void()>;

/// Calls `action` each time that `object` is shown.
void whenShown(engine::Object& object, Action action);

/// Calls `refresh` late in each frame in which `object` is active, paused or not.
void keepFresh(engine::Object& object, Action refresh);

/// Shows what `text` gives now, and again whenever it gives something else: a key's name changes
/// with the keyboard layout.
void keepText(engine::Label& label, std::function<std::string()> text);

/// Shows `object` for as long as `condition` holds. It must have its parent already.
void showWhile(engine::Object& object, std::function<bool()> condition);

/// Keeps `hidden` out of sight while `screen` shows, as when a screen lies over only part of it.
/// `hidden` may be kept out of sight by several screens, and shows again when all have closed.
void hideWhileShown(engine::Object& screen, engine::Object& hidden);

}  // namespace content::kit
