/*
 * Builds the rifle scope from a generated lens picture, dark bars around it and hairs across it.
 * The lens fades to opaque ink at its rim, and four wide bars carry that darkness on past the
 * edges of the screen.
 */
#include "content/screens/hud/scope.h"

#include "content/screens/kit/panels.h"
#include "engine/render/texture.h"

namespace content {

using namespace engine;

namespace {

constexpr float fieldSize = 1040;  // Units across.

/// Clear in the middle, and darkening to the rim of the lens.
TexturePtr lens() {
    constexpr int size = 256;
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from pixel centres on a scale of -1 to 1, so the rim is at 1 and the
            // corners lie beyond it.
            const float radius = length((Vec2{x, y} + 0.5f) / (size / 2.0f) - 1.0f);
            // Clear up to 0.7, partly dark from there and opaque from 0.98. The sum can reach
            // 1.45, hence the clamp.
            const float shade =
                0.45f * smoothStep(0.7f, 0.97f, radius) + smoothStep(0.95f, 0.98f, radius);
            image.at(x, y) = toPixel(theme::ink.withAlpha(clamp01(shade)));
        }
    }
    return makeTexture(std::move(image));
}

}  // namespace

Object& addScope(Object& layout) {
    // Made on the first call and shared by every later scope.
    static const TexturePtr glass = lens();
    constexpr float surround = 3000;  // Reaches the edge of any screen.
    Object& scope = kit::group(layout, "Scope");
    kit::picture(scope, "Lens", {.texture = glass}, kit::sized(Vec2{fieldSize}));

    const auto bar = [&](Vec2 side, float from, float to, float breadth) {
        const Vec2 size = side.x == 0 ? Vec2{breadth, to - from} : Vec2{to - from, breadth};
        kit::picture(scope, "Bar", theme::plate::flat(theme::ink),
                     Placement::at(anchor::centre, size, side * (from + to) / 2.0f));
    };
    for (const Vec2& side : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}}) {
        // Starts 2 units inside the lens so that no seam shows. The side bars are 3000 tall and
        // fill the corners too.
        bar(side, fieldSize / 2 - 2, surround, side.x == 0 ? fieldSize : surround);
        bar(side, 190, fieldSize / 2, 10);
        bar(side, 14, 190, 2.5f);
    }
    kit::picture(scope, "Dot", theme::plate::disc(theme::red), kit::sized({8, 8}));
    return scope;
}

}  // namespace content
