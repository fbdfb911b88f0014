#pragma once

namespace engine {

/// Has large blocks come straight from the system from now on: they then cost only the pages that
/// are touched, and leave no holes in the heap.
void keepLargeBlocksApart();

/// Hands the holes in the heap back to the system. It takes milliseconds, so it is for after a
/// load.
void releaseFreeMemory();

/// Lets go of the pages of libraries that were only needed for a load, a software driver's shader
/// compiler above all. What is still in use comes back from the system's cache as it is touched.
void releaseIdleCode();

}  // namespace engine
