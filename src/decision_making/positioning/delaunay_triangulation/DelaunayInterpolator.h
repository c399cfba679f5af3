#ifndef DECISION_MAKING_POSITIONING_DELAUNAY_TRIANGULATION_DELAUNAYINTERPOLATOR_H
#define DECISION_MAKING_POSITIONING_DELAUNAY_TRIANGULATION_DELAUNAYINTERPOLATOR_H

#include <memory>
#include <vector>

#include "tesmera_lib/geometry/delaunay/DelaunayTriangulation.h"
#include "tesmera_lib/geometry/delaunay/Vector2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace positioning {
namespace delaunay_triangulation {

// One formation: the players' positions (field frame, m) for any ball
// position, blended from the samples at the corners of the triangle of
// sample ball positions that holds the ball.
class DelaunayInterpolator {
public:
    using Vector2D = tesmera_lib::geometry::Vector2D;
    using Samples = std::vector<std::vector<Vector2D>>;

    // Takes a computed triangulation whose vertex i is the ball position of
    // samples[i]. Throws std::invalid_argument when it has no triangle, when
    // the counts differ, or when samples do not all have the same size.
    DelaunayInterpolator(std::unique_ptr<tesmera_lib::geometry::DelaunayTriangulation> triangulation,
                         Samples samples);

    // The ball is first clamped to the field. Inside the triangulation the
    // positions are the samples blended with the ball's barycentric weights
    // in its triangle: exact at a sample, linear along a side, continuous
    // everywhere. A ball outside it (beyond the outermost samples, or off a
    // border by rounding) is moved to the nearest point of the nearest
    // triangle first. Each position is clamped to the field.
    std::vector<Vector2D> interpolate(const tesmera_lib::math::Vector2<double> &ball) const;

    const tesmera_lib::geometry::DelaunayTriangulation &getTriangulation() const { return *triangulation; }
    const Samples &getSamples() const { return samples; }

private:
    std::unique_ptr<tesmera_lib::geometry::DelaunayTriangulation> triangulation;
    Samples samples;
};

} // namespace delaunay_triangulation
} // namespace positioning
} // namespace decision_making

#endif
