#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/layer.h"

// What several kinds of projectile are made with.
namespace content {

/// A weightless body that keeps its heading, and meets things with a ball of `radius` metres.
engine::Rigidbody& addFlyingBody(engine::Object& root, engine::Layer layer, float radius);

/// The same, tagged as a bullet and inactive until it is aimed. No blast throws it off course.
engine::Rigidbody& addBulletBody(engine::Object& root, engine::Layer layer, float radius);

/// A glowing slug for an enemy's bullet: a trail that comes straight at the eye has no breadth.
void addBulletGlow(engine::Object& root);

}  // namespace content
