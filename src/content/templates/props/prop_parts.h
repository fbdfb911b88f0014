#pragma once

#include "content/models/scenery/piece.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

// What several props are made with.
namespace content::props {

/// A piece with its shade baked in, for `standIn`.
scenery::Model baked(std::string name, const scenery::Piece& piece, scenery::Surface surface);
engine::MeshPtr baked(const engine::Shape& shape);

/// A source that is heard from its object's place.
engine::AudioSource& addWorldSound(engine::Object& object);
/// The same, playing as soon as its object shows.
engine::AudioSource& addWorldSound(engine::Object& object, engine::AudioClip clip);

/// Makes `object` a loose piece that tumbles, and gets in nobody's way.
engine::Rigidbody& makeDebris(engine::Object& object, const engine::MeshPtr& mesh, float kilograms);

/// An explosion about `size` metres across, `height` above its origin, that throws scrap and sets
/// off the obstacles within `reach` metres. It has no sound of its own.
engine::Template blastEffect(float size, float height, float reach);

}  // namespace content::props
