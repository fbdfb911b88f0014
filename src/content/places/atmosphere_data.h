#pragma once

#include "engine/platform/data_node.h"
#include "engine/render/environment.h"

namespace content {

/// Reads the fields of an `Atmosphere` by their own names. Those left out keep their defaults.
engine::Atmosphere readAtmosphere(const engine::DataNode& data);

}  // namespace content
