#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/layer.h"

// What several kinds of projectile are made with.
namespace content {

/// A weightless body that keeps its heading, and meets things with a ball of `radius` metres.
engine::Rigidbody& addFlyingBody(engine::Object& root, engine::Layer layer, float radius);

/// The same, tagged as a bullet and inactive until it is aimed. No blast throws it off course.
engine::Rigidbody& addBulletBody(engine::Object& root, engine::Layer layer, float radius);

/// An enemy's tracer, `width` metres across. It has a head, to be seen by whom it flies at.
void addEnemyTracer(engine::Object& root, float width);

}  // namespace content
