#pragma once

#include "engine/scene/template.h"

namespace content {

/// "EnemyModels/2/Helicopter1" to 3 are the helicopter, the tank and the armoured car, since every
/// vehicle's kill counts as a helicopter's. "EnemyModels/3/1" is the tank of a tank wave.
void defineVehicleResources();

/// An emplacement's gun, which rises out of its pit. Its health and fire are the caller's to set.
engine::Template emplacementGun();

/// Its start and destination points are the caller's to set.
engine::Template scriptedHelicopter();

}  // namespace content
