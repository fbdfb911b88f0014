#pragma once

#include "content/models/scenery/piece.h"
#include "engine/mesh/outline.h"

// The builders behind `pieceKinds()`. They expect the sizes that their kind has defaults for.
namespace content::scenery {

/// A flat-roofed house. With `stairs`, a flight up its +x side leads on to the roof.
Piece house(const PieceOptions& options);
/// Climbs along -z, from the ground at z = depth / 2.
Piece stairs(const PieceOptions& options);

Piece wall(const PieceOptions& options);
Piece ruinedWall(const PieceOptions& options);
Piece rampart(const PieceOptions& options);
Piece bastion(const PieceOptions& options);
/// An open arch in a stretch of wall.
Piece archway(const PieceOptions& options);
/// A great arch of `width` between two towers.
Piece gatehouse(const PieceOptions& options);
Piece fence(const PieceOptions& options);

Piece tower(const PieceOptions& options);
Piece domedHall(const PieceOptions& options);
Piece fountain(const PieceOptions& options);
Piece well(const PieceOptions& options);
/// A roofed platform at `height`, with stairs that come down in front.
Piece watchtower(const PieceOptions& options);

Piece stall(const PieceOptions& options);
Piece cart(const PieceOptions& options);
Piece pots(const PieceOptions& options);
Piece sacks(const PieceOptions& options);
Piece rugRack(const PieceOptions& options);
Piece bench(const PieceOptions& options);
Piece paving(const PieceOptions& options);

/// These hang at `height` across a street of `width`.
Piece canopy(const PieceOptions& options);
Piece bunting(const PieceOptions& options);
Piece laundry(const PieceOptions& options);

/// A pole at its -x end, and wires that reach the next one.
Piece powerLine(const PieceOptions& options);
Piece pole(const PieceOptions& options);
Piece mast(const PieceOptions& options);
Piece flag(const PieceOptions& options);
Piece tent(const PieceOptions& options);

Piece sandbags(const PieceOptions& options);
Piece barrier(const PieceOptions& options);
Piece drum(const PieceOptions& options);
Piece crate(const PieceOptions& options);
Piece tyres(const PieceOptions& options);
Piece tankTrap(const PieceOptions& options);
Piece wreck(const PieceOptions& options);

Piece storageTank(const PieceOptions& options);
Piece fuelTank(const PieceOptions& options);
/// Waist-high pipes along x.
Piece pipeline(const PieceOptions& options);
/// Pipes along x, carried overhead at `height`.
Piece pipeRack(const PieceOptions& options);
Piece pumpJack(const PieceOptions& options);
Piece flareStack(const PieceOptions& options);
Piece refineryColumn(const PieceOptions& options);
/// A deck at `height` under the tank, with stairs that wind up to it from the +x, +z corner.
Piece waterTower(const PieceOptions& options);

/// Lies along x, stacked `storeys` high.
Piece container(const PieceOptions& options);
Piece gantryCrane(const PieceOptions& options);
/// Stops walkers, and lets shots through.
Piece wireFence(const PieceOptions& options);
Piece depotGate(const PieceOptions& options);
Piece boomBarrier(const PieceOptions& options);
Piece floodlight(const PieceOptions& options);
Piece cableReel(const PieceOptions& options);
Piece tanker(const PieceOptions& options);
Piece cabin(const PieceOptions& options);
Piece warehouse(const PieceOptions& options);

/// Open at the front, with a doorway at the back. It bears the last two digits of its seed.
Piece hangar(const PieceOptions& options);
Piece controlTower(const PieceOptions& options);
Piece transportPlane(const PieceOptions& options);
Piece planeWreck(const PieceOptions& options);
Piece jet(const PieceOptions& options);
/// The paint and lamps of a runway along x.
Piece runwayMarks(const PieceOptions& options);
Piece windsock(const PieceOptions& options);

/// A wall with a walk at `height`, behind battlements on its +z side.
Piece curtainWall(const PieceOptions& options);
Piece roundTower(const PieceOptions& options);
Piece keep(const PieceOptions& options);
/// Runs along z at y = 0, over a bed that lies `height` below.
Piece bridge(const PieceOptions& options);
/// Whole for an even seed, else broken.
Piece column(const PieceOptions& options);
Piece portico(const PieceOptions& options);

Piece campfire(const PieceOptions& options);
Piece brazier(const PieceOptions& options);
Piece torch(const PieceOptions& options);
Piece lanterns(const PieceOptions& options);
Piece pavilion(const PieceOptions& options);

Piece palm(const PieceOptions& options);
Piece acacia(const PieceOptions& options);
Piece scrub(const PieceOptions& options);
Piece grass(const PieceOptions& options);
Piece pond(const PieceOptions& options);
Piece reeds(const PieceOptions& options);
Piece stream(const PieceOptions& options);
/// Falls from `height`, `depth` behind its foot.
Piece waterfall(const PieceOptions& options);
Piece crops(const PieceOptions& options);

Piece boulder(const PieceOptions& options);
Piece stones(const PieceOptions& options);
/// Flat chips that give bare ground a grain from near by.
Piece gravel(const PieceOptions& options);
Piece rubble(const PieceOptions& options);
Piece mesa(const PieceOptions& options);
/// A sheer rock whose top is level, at `height`. With `stairs`, a flight leads up from +x.
Piece crag(const PieceOptions& options);
/// A sheer step along x, whose level top reaches `depth` behind it.
Piece ledge(const PieceOptions& options);
Piece spire(const PieceOptions& options);
Piece rockArch(const PieceOptions& options);
/// A rock face along a line on the ground. It looks to the left of the line's direction.
Piece cliff(const engine::Polyline& foot, const PieceOptions& options);

}  // namespace content::scenery
