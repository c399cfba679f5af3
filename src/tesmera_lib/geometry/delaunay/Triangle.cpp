/*
 * Builds a triangle from three edges that meet pairwise, registers it in each edge, takes its
 * vertices from them and caches the circumcentre and radius that contains() and the
 * triangulation's point search use.
 */
#include "tesmera_lib/geometry/delaunay/Triangle.h"

#include "tesmera_lib/geometry/delaunay/Triangle2D.h"

namespace tesmera_lib {
namespace geometry {

Triangle::Triangle(int id, Edge *e0, Edge *e1, Edge *e2) : id(id), edges{e0, e1, e2} {
    for (Edge *edge : edges) {
        edge->setTriangle(this);
    }
    vertices[0] = e0->getVertex(0);
    vertices[1] = e0->getVertex(1);
    // The third vertex is the end of e1 not shared with e0.
    vertices[2] = e0->hasVertex(e1->getVertex(0)) ? e1->getVertex(1) : e1->getVertex(0);
    circumcenter = Triangle2D::circumcenter(vertices[0]->pos, vertices[1]->pos, vertices[2]->pos);
    // A degenerate triangle gets an invalid centre and radius 0.
    circumradius = circumcenter.isValid() ? circumcenter.dist(vertices[0]->pos) : 0.0;
}

bool Triangle::contains(const Vector2D &p) const {
    // Strictly inside the circumcircle; a point on it, or any point for a degenerate triangle,
    // gives false.
    return circumcenter.isValid() && p.dist2(circumcenter) < circumradius * circumradius;
}

const Vertex *Triangle::getVertexExclude(const Vertex *a, const Vertex *b) const {
    for (const Vertex *v : vertices) {
        if (v != a && v != b) {
            return v;
        }
    }
    return nullptr;
}

const Vertex *Triangle::getVertexExclude(const Edge *edge) const {
    return getVertexExclude(edge->getVertex(0), edge->getVertex(1));
}

Edge *Triangle::getEdgeInclude(const Vertex *a, const Vertex *b) const {
    for (Edge *edge : edges) {
        if (edge->hasVertex(a) && edge->hasVertex(b)) {
            return edge;
        }
    }
    return nullptr;
}

} // namespace geometry
} // namespace tesmera_lib
