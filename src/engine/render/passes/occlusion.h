#pragma once

#include <array>
#include <vector>

#include "engine/render/passes/view.h"

namespace engine::passes {

/// Stripes of an `Occlusion`'s rows, one in every `count` of them, that threads may each fill and
/// test at once. Something hidden in every band is hidden, and the walls of something hidden in a
/// band would change nothing there: so each band can be looked over as if it were the whole
/// picture.
struct RowBand {
    int index = 0;
    int count = 1;
};

/// A coarse depth picture of the large walls and floors of one view, drawn on the processor to
/// find out what lies hidden behind them. A slit narrower than one of its cells may count as shut.
class Occlusion {
public:
    explicit Occlusion(const View& view);

    /// Which cells a triangle fills.
    enum class Cover {
        centres,  ///< Those whose centre it covers.
        whole,    ///< Only those that it covers all of, so that no slit between two counts as shut.
    };

    /// Adds a solid triangle that faces the eye, in the cells of `band`.
    void add(Vec3 a, Vec3 b, Vec3 c, RowBand band = {}, Cover cover = Cover::centres);
    /// Lets whatever fills a cell of `above`, the occlusion of a picture drawn over this one's,
    /// hide all that lies behind it here, in the cells of `band`.
    void lieUnder(const Occlusion& above, RowBand band = {});
    /// Whether walls already in `band` hide `box` there.
    bool hides(const Bounds& box, RowBand band = {}) const;
    /// Whether walls nearer than 1 / `nearness` cover `area`, which runs 0..1 across the picture.
    bool hides(Rect area, float nearness) const;

private:
    static constexpr int columns = 320;
    static constexpr int rows = 180;

    /// (column, row, 1) times the point's depth, so that it holds behind the eye too.
    Vec3 project(Vec3 point) const { return toCells_ * Vec4{point, 1}; }

    struct CellRange;

    /// Calls `visit` with each row from `begin` to `end` that lies in `band`, from the top down,
    /// until it returns false. Returns false if it did.
    template <class Visit>
    static bool eachRow(RowBand band, int begin, int end, Visit visit);

    /// Raises the nearness, which the sum of the edges' weights gives at the `slope`, where a
    /// triangle with these `edges` covers cells within a box.
    void fill(const std::array<Vec3, 3>& edges, Vec3 slope, CellRange across, CellRange up,
              RowBand band);
    /// The same, for a triangle that reaches behind the eye, across whole rows.
    void fillRows(const std::array<Vec3, 3>& edges, Vec3 slope, RowBand band);
    bool hidesCells(Rect seen, float nearness, RowBand band = {}) const;

    glm::mat4x3 toCells_;
    std::vector<float> nearness_;  ///< 1 over the depth at the centre of each cell; 0 where open.
};

}  // namespace engine::passes
