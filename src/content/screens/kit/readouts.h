#pragma once

#include "content/screens/kit/panels.h"
#include "engine/ui/world_bar.h"

namespace content::kit {

/// Returns the part that fills, named "Fill"; its parent is the track, which has the name.
/// More than one segment draws notches across it.
engine::Picture& bar(Object& parent, std::string name, const Placement& place, engine::Color color,
                     int segments = 1);
/// A ring that fills clockwise from the top, as a countdown or a reload does.
engine::Picture& dial(Object& parent, std::string name, const Placement& place, engine::Color color,
                      float width = 10);
/// An enemy's health, floating at `position` in the parent's own space.
engine::WorldBar& healthBar(Object& parent, engine::Vec3 position);

/// Set the returned label as any other. What the player sees counts up or down to each new whole
/// number, and shows any other text at once.
engine::Label& countingNumber(Object& parent, std::string name, const Placement& place,
                              const engine::TextStyle& style = theme::text::number);

enum class Currency { cash, coins, experience, spins };

/// Its icon in its colour.
engine::Sprite currencySprite(Currency currency);

inline constexpr engine::Vec2 chipSize{240, 64};
/// An amount on a plate beside its icon, as a `countingNumber`; the plate has the name. With
/// `getMore`, it ends in a plus, named "Add" and the name.
engine::Label& currencyChip(Object& parent, const std::string& name, Currency currency,
                            const Placement& place = sized(chipSize),
                            std::function<void()> getMore = {});

}  // namespace content::kit
