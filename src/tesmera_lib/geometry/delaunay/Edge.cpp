/*
 * An edge's two triangle slots: setTriangle fills the first free one and ignores a triangle
 * already present or a third one, so callers free a slot first.
 */
#include "tesmera_lib/geometry/delaunay/Edge.h"

namespace tesmera_lib {
namespace geometry {

void Edge::setTriangle(Triangle *t) {
    if (triangles[0] == t || triangles[1] == t) {
        return;
    }
    if (triangles[0] == nullptr) {
        triangles[0] = t;
    } else if (triangles[1] == nullptr) {
        triangles[1] = t;
    }
}

void Edge::removeTriangle(const Triangle *t) {
    for (Triangle *&slot : triangles) {
        if (slot == t) {
            slot = nullptr;
        }
    }
}

} // namespace geometry
} // namespace tesmera_lib
