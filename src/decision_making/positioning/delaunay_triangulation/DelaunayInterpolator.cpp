/*
 * Blends a formation's sample player positions for a ball position, using the Delaunay
 * triangulation of the sample ball positions. The constructor checks that the triangulation and
 * the samples agree: one sample per vertex, all of one size. This lets interpolate index samples
 * by vertex id without further checks. Each query clamps the ball to the field and finds its
 * triangle, or the nearest triangle and that triangle's nearest point. It then mixes the three
 * corner samples by barycentric weight.
 */
#include "decision_making/positioning/delaunay_triangulation/DelaunayInterpolator.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "modeling/FieldDescription.h"
#include "tesmera_lib/geometry/delaunay/Triangle2D.h"

namespace decision_making {
namespace positioning {
namespace delaunay_triangulation {

namespace {

using modeling::FieldDescription;
using tesmera_lib::geometry::Triangle;
using tesmera_lib::geometry::Triangle2D;
using tesmera_lib::geometry::Vector2D;

// Clamps each coordinate separately to the half length and half width, so a ball beyond a corner
// lands on that corner.
Vector2D clampToField(const Vector2D &p) {
    constexpr double halfLength = FieldDescription::FIELD_LENGTH / 2.0;
    constexpr double halfWidth = FieldDescription::FIELD_WIDTH / 2.0;
    return Vector2D(std::clamp(p.x, -halfLength, halfLength), std::clamp(p.y, -halfWidth, halfWidth));
}

} // namespace

DelaunayInterpolator::DelaunayInterpolator(
    std::unique_ptr<tesmera_lib::geometry::DelaunayTriangulation> triangulationIn, Samples samplesIn)
    : triangulation(std::move(triangulationIn)), samples(std::move(samplesIn)) {
    if (!triangulation || triangulation->getTriangles().empty()) {
        throw std::invalid_argument("a formation needs samples whose ball positions span a triangle");
    }
    if (triangulation->getVertexCount() != static_cast<int>(samples.size())) {
        throw std::invalid_argument("a formation needs one sample per vertex of its triangulation");
    }
    for (const auto &sample : samples) {
        if (sample.size() != samples.front().size()) {
            throw std::invalid_argument("a formation's samples must all place the same players");
        }
    }
}

std::vector<Vector2D> DelaunayInterpolator::interpolate(const tesmera_lib::math::Vector2<double> &ball) const {
    Vector2D b = clampToField(Vector2D(ball.x, ball.y));
    const Triangle *t = triangulation->findTriangleContains(b);
    // Moving the ball onto the nearest triangle keeps the result a blend inside one triangle
    // instead of an extrapolation past the outermost samples.
    if (t == nullptr) {
        t = triangulation->findNearestTriangle(b);
        b = Triangle2D::closestPoint(t->getVertex(0)->pos, t->getVertex(1)->pos, t->getVertex(2)->pos, b);
    }
    std::array<double, 3> weights = Triangle2D::barycentric(t->getVertex(0)->pos, t->getVertex(1)->pos,
                                                            t->getVertex(2)->pos, b);
    // A ball found on a side within rounding can be a hair outside: keep the
    // blend within its three samples.
    double sum = 0.0;
    // For example, weights 0.6, 0.5 and -0.1 become 0.6, 0.5 and 0 with sum 1.1; dividing by the
    // sum below brings the total back to 1.
    for (double &w : weights) {
        w = std::clamp(w, 0.0, 1.0);
        sum += w;
    }
    // Vertex ids index samples, which relies on vertex i having been added from sample i.
    const auto &s0 = samples[t->getVertex(0)->id];
    const auto &s1 = samples[t->getVertex(1)->id];
    const auto &s2 = samples[t->getVertex(2)->id];
    std::vector<Vector2D> positions(s0.size());
    for (std::size_t k = 0; k < positions.size(); ++k) {
        // Entry k is the same player in each of the three samples, since the constructor ensures
        // that all samples have one size.
        positions[k] = clampToField((s0[k] * weights[0] + s1[k] * weights[1] + s2[k] * weights[2]) * (1.0 / sum));
    }
    return positions;
}

} // namespace delaunay_triangulation
} // namespace positioning
} // namespace decision_making
