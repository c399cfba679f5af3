#ifndef TESMERA_LIB_GEOMETRY_DELAUNAY_DELAUNAYTRIANGULATION_H
#define TESMERA_LIB_GEOMETRY_DELAUNAY_DELAUNAYTRIANGULATION_H

#include <array>
#include <deque>
#include <map>
#include <memory>

#include "tesmera_lib/geometry/delaunay/Edge.h"
#include "tesmera_lib/geometry/delaunay/Rect2D.h"
#include "tesmera_lib/geometry/delaunay/Triangle.h"
#include "tesmera_lib/geometry/delaunay/Vector2D.h"
#include "tesmera_lib/geometry/delaunay/Vertex.h"

namespace tesmera_lib {
namespace geometry {

// Delaunay triangulation of a small planar point set (a few dozen points),
// built incrementally: each point splits the triangle (or the two triangles
// of the edge) it falls in, edge flips restore the empty-circumcircle
// property, and the large enclosing triangle the points were inserted into is
// removed at the end.
//
// It owns its vertices, edges and triangles; the pointers it hands out stay
// valid until the next compute(), clear() or clearResults(). Vertex pointers
// also survive addVertex. Neither copyable nor movable, since the elements
// point at one another and at the enclosing corners held here.
class DelaunayTriangulation {
public:
    // Where a point lies relative to the triangles.
    enum class Location { OUTSIDE = 0, INSIDE = 1, ON_EDGE = 2 };
    static constexpr double EPSILON = 1e-10;
    // addVertex refuses a point closer than this (m^2) to an existing one.
    static constexpr double DUPLICATE_DISTANCE2 = 1e-6;

    using EdgeMap = std::map<int, std::unique_ptr<Edge>>;
    using TriangleMap = std::map<int, std::unique_ptr<Triangle>>;

    // Empty; compute() encloses the vertices' bounding box.
    DelaunayTriangulation() = default;
    // Encloses region at once; compute() inserts into that enclosure when
    // it is untouched, so every vertex must lie in region.
    explicit DelaunayTriangulation(const Rect2D &region);
    DelaunayTriangulation(const DelaunayTriangulation &) = delete;
    DelaunayTriangulation &operator=(const DelaunayTriangulation &) = delete;

    // The new vertex's index, or -1 (nothing added) when a vertex already lies
    // within 1 mm of (x, y).
    int addVertex(double x, double y);
    // Triangulates all vertices afresh. With fewer than three, or only
    // collinear ones, or on a failure, there are no triangles afterwards.
    void compute();
    // Removes the results and the vertices.
    void clear();
    // Removes all triangles and edges; the vertices stay.
    void clearResults();

    // nullptr when i is out of range.
    const Vertex *getVertex(int i) const;
    int getVertexCount() const { return static_cast<int>(vertices.size()); }
    const EdgeMap &getEdges() const { return edges; }
    const TriangleMap &getTriangles() const { return triangles; }

    // A triangle holding p (boundary included, within EPSILON in the cross
    // products); nullptr when p is in none.
    const Triangle *findTriangleContains(const Vector2D &p) const;
    const Triangle *findTriangleContains(const Vector2D &p, Location &location) const;
    // The triangle whose closest point is nearest to p (a containing one when
    // there is one; the first in id order on ties); nullptr without triangles.
    const Triangle *findNearestTriangle(const Vector2D &p) const;
    // The nearest vertex within sqrt(1e7) m; nullptr when there is none.
    const Vertex *findNearestVertex(const Vector2D &p) const;

private:
    void createEnclosingTriangle(const Rect2D &region);
    Edge *createEdge(const Vertex *a, const Vertex *b);
    Triangle *createTriangle(Edge *e0, Edge *e1, Edge *e2);
    // Detaches the triangle from its edges before deleting it.
    void removeTriangle(const Triangle *t);
    void removeEdge(const Edge *e);

    bool insertInside(const Vertex *v, Triangle *t);
    bool insertOnEdge(const Vertex *v, Triangle *t);
    // Flips side s of t (opposite v) while v lies inside the circumcircle of
    // the triangle across it; false on a degenerate triangle.
    bool legalizeEdge(Triangle *t, Edge *s, const Vertex *v);
    void removeEnclosingCorners();

    int edgeCount = 0;
    int triangleCount = 0;
    std::array<Vertex, 3> corners;
    // True while the only triangle is the enclosing one made for a region.
    bool enclosureReady = false;
    std::deque<Vertex> vertices;
    EdgeMap edges;
    TriangleMap triangles;
};

} // namespace geometry
} // namespace tesmera_lib

#endif
