#pragma once

#include <array>
#include <vector>

#include "engine/render/passes/view.h"

namespace engine::passes {

/// A coarse depth picture of the large walls and floors of one view, drawn on the processor to
/// find out what lies hidden behind them. A slit narrower than one of its cells may count as shut.
class Occlusion {
public:
    explicit Occlusion(const View& view);

    /// Adds a solid triangle that faces the eye.
    void add(Vec3 a, Vec3 b, Vec3 c);
    bool hides(const Bounds& box) const;
    /// Whether walls nearer than 1 / `nearness` cover `area`, which runs 0..1 across the picture.
    bool hides(Rect area, float nearness) const;

private:
    static constexpr int columns = 320;
    static constexpr int rows = 180;

    /// (column, row, 1) times the point's depth, so that it holds behind the eye too.
    Vec3 project(Vec3 point) const { return toCells_ * Vec4{point, 1}; }

    struct CellRange;

    /// Raises the nearness where a triangle with these `edges` covers cells within a box.
    void fill(const std::array<Vec3, 3>& edges, CellRange across, CellRange up);
    /// The same, for a triangle that reaches behind the eye, across whole rows.
    void fillRows(const std::array<Vec3, 3>& edges);
    bool hidesCells(Rect seen, float nearness) const;

    glm::mat4x3 toCells_;
    std::vector<float> nearness_;  ///< 1 over the depth at the centre of each cell; 0 where open.
};

}  // namespace engine::passes
