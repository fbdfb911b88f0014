/*
 * Draws a shape into an image in plain code, seen along its x axis. sideView scales the shape to
 * fit, splits its faces into triangles and draws them into a raster twice as wide and high as the
 * image, where the sample nearest to the eye wins. averageAt then makes one pixel of each block of
 * four samples, which softens the edges.
 */
#include "content/screens/menus/side_view.h"

#include <algorithm>

namespace content::menus {

using namespace engine;

namespace {

constexpr int oversampling = 2;
constexpr Vec3 towardsLight{0.66f, 0.72f, 0.2f};

/// Samples in rows from the top, each with the depth of what it shows.
struct Raster {
    struct Sample {
        Color color{0, 0, 0, 0};
        // Below any finite depth, so the first triangle over a sample takes it.
        float nearness = -HUGE_VALF;
    };

    glm::ivec2 size;
    std::vector<Sample> samples = std::vector<Sample>(static_cast<std::size_t>(size.x * size.y));

    Sample& at(int x, int y) { return samples[static_cast<std::size_t>(y * size.x + x)]; }
};

/// Twice the signed area of a triangle.
float area(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The corners' x and y are in samples, and z grows towards the eye.
void drawTriangle(Raster& raster, Vec3 a, Vec3 b, Vec3 c, Color color) {
    const float whole = area(a, b, c);
    // A triangle seen edge on covers nothing, and its area could not be divided by.
    if (whole == 0) return;
    // Kept within the raster, as at() expects.
    const auto low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
    const auto high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), raster.size - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            const Vec3 weights =
                Vec3{area(point, b, c), area(a, point, c), area(a, b, point)} / whole;
            const float nearness = dot(weights, Vec3{a.z, b.z, c.z});
            // Dividing by the signed area makes the weights positive inside whichever way the
            // corners turn, so faces turned away are drawn too and depth settles what shows.
            const bool inside = std::min({weights.x, weights.y, weights.z}) >= 0;
            if (inside && nearness > raster.at(x, y).nearness) raster.at(x, y) = {color, nearness};
        }
    }
}

Pixel averageAt(Raster& raster, int x, int y) {
    Vec3 sum{};
    float covered = 0;
    for (int i = 0; i < oversampling * oversampling; ++i) {
        const Color color =
            raster.at(x * oversampling + i % oversampling, y * oversampling + i / oversampling)
                .color;
        sum += Vec3{color.r, color.g, color.b};
        covered += color.a;
    }
    // Divides by the covered samples, so that empty ones do not darken an edge: with three of four
    // covered, the colour is the mean of three and the alpha 0.75. The floor of 1 avoids 0 / 0
    // where nothing is covered.
    sum /= std::max(covered, 1.0f);
    return toPixel({sum.x, sum.y, sum.z, covered / (oversampling * oversampling)});
}

/// Lifted towards white, so that dark steel shows on a dark tile.
Color litColor(const Face& face) {
    const float light = 0.7f + 0.65f * std::max(0.0f, dot(face.normal(), towardsLight));
    // Alpha has to be 1, as averageAt adds it up to count covered samples.
    return lerp(face.colors[0], Color{}, 0.16f).shaded(light).withAlpha(1);
}

}  // namespace

Image sideView(const Shape& shape, glm::ivec2 pixels) {
    Raster raster{pixels * oversampling};
    const Bounds bounds = shape.bounds();
    const Vec2 room = raster.size;
    // The tighter direction decides: a raster of 400 by 200 and a shape 4 long and 1 high give 100
    // and 200, so 100 is used.
    const float scale = std::min(room.x / bounds.size().z, room.y / bounds.size().y);
    const auto project = [&](Vec3 corner) {
        const Vec3 offset = (corner - bounds.centre()) * scale;
        // Rows count downwards, so y is turned over, and x becomes the depth.
        return Vec3{room.x / 2 + offset.z, room.y / 2 - offset.y, offset.x};
    };
    for (const Face& face : shape.faces) {
        const Color color = litColor(face);
        // A fan from the first corner, which suits convex faces: four corners give the triangles
        // 0, 1, 2 and 0, 2, 3.
        for (std::size_t i = 2; i < face.count; ++i) {
            drawTriangle(raster, project(face.corners[0]), project(face.corners[i - 1]),
                         project(face.corners[i]), color);
        }
    }

    Image image(pixels.x, pixels.y);
    for (int y = 0; y < pixels.y; ++y) {
        for (int x = 0; x < pixels.x; ++x) image.at(x, y) = averageAt(raster, x, y);
    }
    return image;
}

}  // namespace content::menus
