#pragma once

namespace engine::gpu {

/// An OpenGL ES 3 context that needs no display. It is current for as long as it lives.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* context_ = nullptr;
};

}  // namespace engine::gpu
