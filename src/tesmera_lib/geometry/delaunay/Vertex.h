#ifndef TESMERA_LIB_GEOMETRY_DELAUNAY_VERTEX_H
#define TESMERA_LIB_GEOMETRY_DELAUNAY_VERTEX_H

#include "tesmera_lib/geometry/delaunay/Vector2D.h"

namespace tesmera_lib {
namespace geometry {

// A point of the triangulation. id is its insertion index, or -1, -2, -3 for
// the corners of the enclosing triangle used while building.
struct Vertex {
    int id = 0;
    Vector2D pos;

    Vertex() = default;
    Vertex(int id, double x, double y) : id(id), pos(x, y) {}

    void assign(int newId, double x, double y) {
        id = newId;
        pos = Vector2D(x, y);
    }
};

} // namespace geometry
} // namespace tesmera_lib

#endif
