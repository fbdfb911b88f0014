#pragma once

namespace engine {

/// Hands the holes in the heap back to the system. It takes milliseconds, so it is for after a
/// load.
void releaseFreeMemory();

/// Lets go of the pages of libraries that were only needed for a load, a software driver's shader
/// compiler above all. What is still in use comes back from the system's cache as it is touched.
void releaseIdleCode();

}  // namespace engine
