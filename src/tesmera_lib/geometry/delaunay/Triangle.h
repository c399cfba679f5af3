#ifndef TESMERA_LIB_GEOMETRY_DELAUNAY_TRIANGLE_H
#define TESMERA_LIB_GEOMETRY_DELAUNAY_TRIANGLE_H

#include <array>
#include <utility>

#include "tesmera_lib/geometry/delaunay/Edge.h"
#include "tesmera_lib/geometry/delaunay/Vertex.h"

namespace tesmera_lib {
namespace geometry {

// The vertex index pairs of a triangle's three sides.
constexpr std::array<std::pair<int, int>, 3> TRIANGLE_EDGE_PAIRS{{{0, 1}, {1, 2}, {2, 0}}};

// A face of the triangulation with its circumcircle. It refers to, and does
// not own, its edges and vertices.
class Triangle {
public:
    // Registers itself on the three edges, which must close a triangle.
    // Vertices 0 and 1 are those of e0, vertex 2 the end of e1 off e0. The
    // circumcentre is Vector2D::invalid() for collinear vertices.
    Triangle(int id, Edge *e0, Edge *e1, Edge *e2);

    int getId() const { return id; }
    const Vertex *getVertex(int i) const { return vertices[i]; }
    Edge *getEdge(int i) const { return edges[i]; }
    const Vector2D &getCircumcenter() const { return circumcenter; }
    double getCircumradius() const { return circumradius; }

    // Strictly inside the circumcircle.
    bool contains(const Vector2D &p) const;
    // The vertex that is neither a nor b (nor an end of edge); nullptr if
    // there is none.
    const Vertex *getVertexExclude(const Vertex *a, const Vertex *b) const;
    const Vertex *getVertexExclude(const Edge *edge) const;
    // The side joining a and b; nullptr if there is none.
    Edge *getEdgeInclude(const Vertex *a, const Vertex *b) const;

private:
    int id;
    std::array<Edge *, 3> edges;
    std::array<const Vertex *, 3> vertices;
    Vector2D circumcenter;
    double circumradius;
};

} // namespace geometry
} // namespace tesmera_lib

#endif
