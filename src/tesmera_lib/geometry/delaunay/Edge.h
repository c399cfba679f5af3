#ifndef TESMERA_LIB_GEOMETRY_DELAUNAY_EDGE_H
#define TESMERA_LIB_GEOMETRY_DELAUNAY_EDGE_H

#include <array>

#include "tesmera_lib/geometry/delaunay/Vertex.h"

namespace tesmera_lib {
namespace geometry {

class Triangle;

// A side shared by at most two triangles. It refers to, and does not own,
// its vertices and triangles: the triangulation owns all of them.
class Edge {
public:
    Edge(int id, const Vertex *v0, const Vertex *v1) : id(id), vertices{v0, v1} {}

    int getId() const { return id; }
    const Vertex *getVertex(int i) const { return vertices[i]; }
    bool hasVertex(const Vertex *v) const { return vertices[0] == v || vertices[1] == v; }
    // Empty (nullptr) where no triangle lies on that side.
    Triangle *getTriangle(int i) const { return triangles[i]; }
    // The triangle on the other side from t; nullptr when there is none.
    Triangle *getOtherTriangle(const Triangle *t) const { return triangles[0] == t ? triangles[1] : triangles[0]; }
    bool hasTriangles() const { return triangles[0] != nullptr || triangles[1] != nullptr; }

    // Into the first empty slot, unless t is already there.
    void setTriangle(Triangle *t);
    // Clears every slot that holds t.
    void removeTriangle(const Triangle *t);

private:
    int id;
    std::array<const Vertex *, 2> vertices;
    std::array<Triangle *, 2> triangles{};
};

} // namespace geometry
} // namespace tesmera_lib

#endif
