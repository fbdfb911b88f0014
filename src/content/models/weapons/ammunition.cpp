/*
 * Builds the meshes of cases, rounds and thrown weapons. Each is modelled in millimetres and
 * scaled to metres as its last step, so the numbers inside read as real sizes. Profiles list a
 * position along the axis and a radius for what lies along z, but radius then height for the
 * lathed grenade and bottle. The weapon designs scale some of these shapes back up to millimetres
 * and place hands and anchors on them, so moving an origin here shifts them there too.
 */
#include "content/models/weapons/ammunition.h"

#include "content/models/weapons/design.h"
#include "content/models/weapons/gun_parts.h"

namespace content::weapons {

using namespace engine;
using namespace finish;

namespace {

// The point is at the origin and the shaft runs back from it, ending inside the head. The vanes
// are modelled from the tail end and moved back by the length: on an arrow of 720 they cover -708
// to -635.
Shape fletched(float length, float radius, Color shaft) {
    const Outline vane{{12, 0}, {14, 15}, {45, 14}, {85, 0}};
    const Shape vanes = slab(vane, 1, palette::dangerOrange, 0).ringed(3, axis::forward);
    const Shape head = slab({{0, 0}, {-42, 13}, {-34, 0}, {-42, -13}}, 2, bright, 0);
    return (pipe({-length, -25}, 0, radius, shaft, 6) + vanes.moved(0, 0, -length) + head +
            head.turned(0, 0, 90))
        .scaled(millimetre);
}

}  // namespace

Shape pistolCase() {
    return barrel({-10, 10}, 0, 5, palette::brass).scaled(millimetre);
}

Shape rifleCase() {
    return spun({{-23, 5.5f}, {11, 5}, {16, 3.4f}, {23, 3.4f}}, 0, palette::brass, 6)
        .scaled(millimetre);
}

// The bullet starts at 17 with radius 4, just where the case ends, so no gap shows between them.
Shape rifleRound() {
    return (spun({{-34, 6}, {12, 5.5f}, {17, 4}}, 0, palette::brass, 6) +
            spun({{17, 4}, {36, 0.6f}}, 0, palette::copper, 6))
        .scaled(millimetre);
}

Shape shotgunShell() {
    return (pipe({-18, 32}, 0, 10, palette::enemyRed) + pipe({-32, -18}, 0, 10.6f, palette::brass))
        .scaled(millimetre);
}

Shape slug() {
    return (pipe({-42, -6}, 0, 20, palette::brass) + pipe({-6, 4}, 0, 19, palette::hazardYellow) +
            spun({{4, 19}, {24, 17}, {42, 6}}, 0, palette::olive))
        .scaled(millimetre);
}

Shape rocket() {
    // The yellow band is 0.6 wider than the warhead, or it would vanish inside it.
    const Shape warhead = spun({{-40, 17}, {50, 42}, {100, 42}, {220, 12}}, 0, palette::olive, 10) +
                          pipe({62, 80}, 0, 42.6f, palette::hazardYellow, 10) +
                          spun({{220, 12}, {245, 10}, {255, 4}}, 0, bright);
    const Shape fins = slab({{-250, 0}, {-250, 17}, {-190, 17}, {-160, 0}}, 2, bright, 0);
    return (warhead + pipe({-170, -40}, 0, 15, palette::darkOlive) +
            pipe({-250, -170}, 0, 8, black) + fins.ringed(4, axis::forward))
        .scaled(millimetre);
}

Shape arrow() {
    // The length is kept in metres, while fletched works in millimetres: 0.72 becomes 720.
    return fletched(arrowLength / millimetre, 4, palette::paleWood);
}

Shape bolt() {
    return fletched(boltLength / millimetre, 4.5f, bright);
}

Shape grenade() {
    const Outline egg{{12, -42}, {26, -30}, {31, -12}, {31, 6}, {25, 24}, {12, 34}};
    const Shape shell = lathe(egg, 10).painted(palette::olive).varied(0.14f);
    // Follows the slope of the shell about 0.7 outside it: at height 16 the shell's radius is 27.7
    // and the band's 28.4. Both need the same ten sides, or the shell's corners would poke
    // through.
    const Shape band = lathe({{28.4f, 16}, {25.8f, 23.5f}}, 10).painted(palette::hazardYellow);
    const Shape fuse = cylinder(10, 24, 8, 2).moved(0, 44, 0).painted(blued);
    const Outline lever{{8, 59},    {-16, 59}, {-33, 22}, {-36, -18},
                        {-33, -18}, {-30, 21}, {-14, 55}, {8, 55}};
    return (shell + band + fuse + slab(lever, 12, bright, 0)).scaled(millimetre);
}

Shape bottle() {
    const Outline glass{{28, -100}, {33, -94}, {33, 25}, {26, 48}, {13, 70}, {12, 112}, {15, 120}};
    const Shape rag =
        taperedTube({{0, 112, 0}, {-3, 138, 0}, {-22, 148, -4}, {-38, 120, -8}, {-42, 85, -8}},
                    {10, 14, 12, 13, 5}, 5);
    return (lathe(glass, 10).painted(palette::darkLeaf.shaded(1.15f)) +
            cylinder(33.6f, 62, 10).moved(0, -16, 0).painted(palette::canvas) +
            cylinder(34, 16, 10).moved(0, -4, 0).painted(palette::terracotta) +
            rag.painted(palette::canvas).varied(0.12f))
        .scaled(millimetre);
}

Shape bomb() {
    // Two bricks 35 apart, centred by the shift of -17.5 below, are 69 wide together; the tape, at
    // 71, wraps them with 1 to spare on each side.
    const Shape bricks = block({-75, 75}, {0, 34}, 34, palette::plaster, 4).repeated(2, {35, 0, 0});
    const Shape tape = block({-58, -42}, {-1, 35}, 71, black, 3).repeated(2, {0, 0, 100});
    const Shape receiver = block({-34, 34}, {34, 50}, 50, palette::darkOlive, 3) +
                           block({-22, 4}, {50, 51}, 36, palette::enemyRed, 0) +
                           rod({16, 48, 26}, {16, 110, 34}, 2).painted(black);
    // Reflected gives the other side alone, unlike mirrored, so the second wire can have its own
    // colour.
    const Shape wire = tube({{0, 44, 32}, {-8, 56, 58}, {-14, 40, 84}, {-16, 18, 74}}, 2.5f, 4);
    return (bricks.moved(-17.5f, 0, 0) + tape + receiver + wire.painted(palette::enemyRed) +
            wire.reflected().painted(palette::indigo))
        .scaled(millimetre);
}

}  // namespace content::weapons
