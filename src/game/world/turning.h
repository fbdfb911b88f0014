#pragma once

#include "engine/render/camera.h"
#include "engine/scene/object.h"

// Small components that keep their object turning.
namespace game {

/// Keeps its object facing the camera, by turning a container that it puts above it.
class Billboard : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    bool Active = true;
    bool AutoInitCamera = true;  ///< Follows whichever camera is the main one.

    void onCreate() override;
    void onFrame() override;

private:
    engine::Ref<engine::Object> myContainer;
};

/// Spins its object about its own x axis.
class RotationHelper : public engine::Component {
public:
    float multiplier = 1;  ///< Times 10 degrees a second.

    void onFrame() override;
};

/// A turntable: it drifts round, and follows a drag.
class CharacterRotation : public engine::Component {
public:
    float speed = 2;

    void onFrame() override;
};

/// Keeps its object facing another.
class TargetLookAt : public engine::Component {
public:
    engine::Ref<engine::Object> lookAtObj;

    void onFrame() override {
        if (lookAtObj) object().lookAt(lookAtObj->position());
    }
};

}  // namespace game
