#pragma once

#include "engine/math/rect.h"
#include "engine/mesh/outline.h"
#include "engine/platform/data_node.h"

// The kinds of value that layout files are written in. Points on the map are (x, z).
namespace content {

/// From the name of a palette colour, or "#rrggbb".
engine::Color readColor(const engine::DataNode& node);
/// Metres from the middle of a place. One absurdly far away is refused.
float readCoordinate(const engine::DataNode& node);
engine::Vec2 readPoint(const engine::DataNode& node);
/// Degrees; 0 when absent.
float readTurn(const engine::DataNode& node);

/// From a list of at least two points, no two neighbours the same.
engine::Outline readLine(const engine::DataNode& node);
/// From a list of two opposite corners.
engine::Rect readArea(const engine::DataNode& node);

float distanceToSegment(engine::Vec2 point, engine::Vec2 from, engine::Vec2 to);
/// The line with each corner cut off, again and again, until it flows.
engine::Outline rounded(engine::Outline line);

}  // namespace content
