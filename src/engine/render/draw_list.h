#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

class Camera;

/// Flat, blended triangles that are drawn in order over the scene. Positions are pixels from the
/// bottom left. Shapes in a row with the same texture and clip cost one draw call.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;  ///< (0, 0) is the texture's top left.
        Pixel color{255, 255, 255, 255};
        /// Pixels to the left, top, right and bottom edges of a nine-slice plate.
        Vec4 edges{};
        /// For a plate, whose texel at `edges` (x, y) the shader finds in place of `uv`: its
        /// corner tile's top left in the texture (x, y), the depth of its tiles in pixels (z) and
        /// the size of a pixel in the texture (w). With `w` 0, `uv` holds.
        Vec4 slice{};
    };

    /// A stretch of `indices()`, or else a camera's picture.
    struct Command {
        TexturePtr texture;
        std::optional<Rect> clip;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        const Camera* camera = nullptr;
        Rect cameraArea;
    };

    void clear();

    /// Cuts off what is added from now on, within the clip that already holds.
    void pushClip(Rect clip);
    void popClip() { clips_.pop_back(); }

    /// `indices` count from the first of `vertices`. A null texture is plain white.
    void addTriangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// The corners go round the quad.
    void addQuad(const TexturePtr& texture, std::span<const Vertex, 4> corners);
    /// Shows the part `uv` of the texture upright in `area`.
    void addRect(Rect area, Color color, const TexturePtr& texture = {},
                 Rect uv = {{0, 0}, {1, 1}});
    /// Shows what an embedded camera sees. The camera must last until the list is drawn.
    void addView(const Camera& camera, Rect area);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Command>& commands() const { return commands_; }

private:
    std::optional<Rect> clip() const;

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Command> commands_;
    std::vector<Rect> clips_;
};

}  // namespace engine
