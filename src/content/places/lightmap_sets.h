#pragma once

namespace content {

/// The sets are numbered from 1: the shadows of clouds, then the soot of a place that has burnt.
inline constexpr int lightmapSetCount = 2;

/// Defines each set's eight textures as resources. They fit any place.
void defineLightmapSets();

}  // namespace content
