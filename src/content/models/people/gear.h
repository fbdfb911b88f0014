#pragma once

#include "engine/mesh/shape.h"

/// What people wear over their clothes.
namespace content::human::gear {

// Worn on the head, and modelled about its joint.
engine::Shape helmet(engine::Color shell, engine::Color band);
engine::Shape goggles(engine::Color lens);
engine::Shape headscarf(engine::Color cloth);
engine::Shape faceWrap(engine::Color cloth);
engine::Shape hood(engine::Color cloth);
engine::Shape beret(engine::Color felt);
engine::Shape headband(engine::Color cloth);
engine::Shape bushHat(engine::Color felt, engine::Color band);
engine::Shape peakedCap(engine::Color crown, engine::Color band);
engine::Shape beard();

// Worn on the chest, and modelled where it sits on the standing figure.
engine::Shape vest(engine::Color cloth);
engine::Shape magazinePouches(engine::Color cloth);
engine::Shape neckScarf(engine::Color cloth);
engine::Shape armourPlates(engine::Color plate, engine::Color stripe);
engine::Shape cape(engine::Color cloth);
engine::Shape backpack(engine::Color cloth);
engine::Shape bedroll(engine::Color cloth);
engine::Shape medals();
engine::Shape radio();
engine::Shape spareRockets();
engine::Shape cartridgeBelt();
engine::Shape grenadeBelt();

// Worn on the right upper arm, and modelled about the shoulder.
engine::Shape armband(engine::Color cloth);
engine::Shape shoulderPlate(engine::Color plate);

}  // namespace content::human::gear
