#pragma once

#include <string>

#include "content/models/palette.h"
#include "engine/mesh/solids.h"
#include "engine/scene/object.h"

// Small parts that several machines share. Whatever is long lies along z.
namespace content::machines {

/// A profile of (radius, z) points, spun round the z axis.
engine::Shape spun(const engine::Outline& profile, int sides = 8);
/// A tyre with its hub, on the x axis, facing +x.
engine::Shape wheel(float radius, float width, engine::Color hub);
/// A machine gun's barrel from z = 0, with a holed jacket and a flash hider.
engine::Shape gunBarrel(float length, float radius);
/// A bundle of tubes, centred.
engine::Shape rocketPod(float radius, float length, engine::Color color);
engine::Shape headlamp(float radius);
/// These two stand on y = 0.
engine::Shape jerrycan(engine::Color color);
engine::Shape aerial(float height);
/// The raiders' red chevron, just proud of the plane x = 0, on its +x side.
engine::Shape chevron(float size);
/// Blades round the y axis, with their hub.
engine::Shape rotorBlades(int count, float radius, float chord);

/// Blotches of a darker tone over everything that is painted `base`.
engine::Shape camouflaged(const engine::Shape& shape, engine::Color base, engine::Color blotch);
/// With its shade baked in.
engine::MeshPtr finished(const engine::Shape& shape);

/// A child that shows `mesh`, on its parent's layer.
engine::Object& addPart(engine::Object& parent, std::string name, engine::MeshPtr mesh,
                        engine::Vec3 position = {}, engine::Quat rotation = {});
/// A helicopter's turning main rotor, with the blur of its disc.
void addMainRotor(engine::Object& parent, engine::Vec3 hub);

}  // namespace content::machines
