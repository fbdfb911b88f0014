#pragma once

namespace engine {

/// Hands the holes in the heap back to the system. It takes milliseconds, so it is for after a
/// load.
void releaseFreeMemory();

}  // namespace engine
