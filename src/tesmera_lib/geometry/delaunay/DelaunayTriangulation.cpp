/*
 * Triangulates the stored points incrementally. compute() encloses them in one large triangle
 * (from the region given at construction, or else from their bounding box), locates each vertex
 * with findTriangleContains, splits the triangle or the edge it falls on, and restores the
 * empty-circumcircle property by recursive flips in legalizeEdge; afterwards every triangle and
 * edge touching the three corners is deleted. Edges and triangles live in maps keyed by counter
 * ids, and each new triangle registers itself in its edges, so a slot must be freed with
 * Edge::removeTriangle before a replacement is built. A failed insertion makes compute discard all
 * results.
 */
#include "tesmera_lib/geometry/delaunay/DelaunayTriangulation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "tesmera_lib/geometry/delaunay/Triangle2D.h"

namespace tesmera_lib {
namespace geometry {

namespace {

// findNearestVertex looks no further than this (m^2).
constexpr double NEAREST_VERTEX_LIMIT2 = 10000000.0;
// The enclosing triangle reaches this many times the region's size beyond it.
constexpr double ENCLOSURE_SCALE = 1000.0;

} // namespace

// The enclosure is ready, so compute() inserts straight into it instead of using the bounding box.
DelaunayTriangulation::DelaunayTriangulation(const Rect2D &region) { createEnclosingTriangle(region); }

int DelaunayTriangulation::addVertex(double x, double y) {
    const Vector2D p(x, y);
    for (const Vertex &v : vertices) {
        if (v.pos.dist2(p) < DUPLICATE_DISTANCE2) {
            return -1;
        }
    }
    // Indices equal positions in the deque; emplace_back on a deque keeps the addresses of earlier
    // vertices, which edges and triangles hold.
    const int index = static_cast<int>(vertices.size());
    vertices.emplace_back(index, x, y);
    return index;
}

void DelaunayTriangulation::clear() {
    clearResults();
    vertices.clear();
}

void DelaunayTriangulation::clearResults() {
    triangles.clear();
    edges.clear();
    edgeCount = 0;
    triangleCount = 0;
    // The counters restart, so ids repeat after each clear; the enclosure goes with the triangles.
    enclosureReady = false;
}

const Vertex *DelaunayTriangulation::getVertex(int i) const {
    if (i < 0 || i >= getVertexCount()) {
        return nullptr;
    }
    return &vertices[i];
}

void DelaunayTriangulation::createEnclosingTriangle(const Rect2D &region) {
    clearResults();
    // The +1 gives a zero-size region a nonzero reach; a 10 x 4 m region gives size 11, reach
    // 11000 m and corners at the centre plus (11000, 0), (0, 11000) and (-11000, -11000).
    const double size = std::max(region.size().width + 1.0, region.size().length + 1.0);
    const double reach = std::max(ENCLOSURE_SCALE * size, ENCLOSURE_SCALE);
    const Vector2D c = region.center();
    corners[0].assign(-1, c.x + reach, c.y);
    corners[1].assign(-2, c.x, c.y + reach);
    corners[2].assign(-3, c.x - reach, c.y - reach);
    Edge *e0 = createEdge(&corners[0], &corners[1]);
    Edge *e1 = createEdge(&corners[1], &corners[2]);
    Edge *e2 = createEdge(&corners[2], &corners[0]);
    createTriangle(e0, e1, e2);
    enclosureReady = true;
}

Edge *DelaunayTriangulation::createEdge(const Vertex *a, const Vertex *b) {
    // Ids only grow until the next clearResults, so the assignment never replaces a live edge.
    const int id = edgeCount++;
    return (edges[id] = std::make_unique<Edge>(id, a, b)).get();
}

Triangle *DelaunayTriangulation::createTriangle(Edge *e0, Edge *e1, Edge *e2) {
    const int id = triangleCount++;
    return (triangles[id] = std::make_unique<Triangle>(id, e0, e1, e2)).get();
}

void DelaunayTriangulation::removeTriangle(const Triangle *t) {
    const auto found = triangles.find(t->getId());
    // A pointer whose id is absent, or maps to another object, is ignored, so removing twice is
    // harmless.
    if (found == triangles.end() || found->second.get() != t) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        // Detaching first leaves no edge pointing at the deleted triangle.
        t->getEdge(i)->removeTriangle(t);
    }
    triangles.erase(found);
}

void DelaunayTriangulation::removeEdge(const Edge *e) {
    const auto found = edges.find(e->getId());
    if (found != edges.end() && found->second.get() == e) {
        edges.erase(found);
    }
}

const Triangle *DelaunayTriangulation::findTriangleContains(const Vector2D &p) const {
    Location location;
    return findTriangleContains(p, location);
}

const Triangle *DelaunayTriangulation::findTriangleContains(const Vector2D &p, Location &location) const {
    // Triangles are tried in id order and the first one holding p is returned.
    for (const auto &entry : triangles) {
        const Triangle &t = *entry.second;
        const Vector2D &cc = t.getCircumcenter();
        const double r = t.getCircumradius();
        // Every point of the triangle lies within its circumcircle's box.
        if (!cc.isValid() || std::fabs(cc.x - p.x) > r || std::fabs(cc.y - p.y) > r) {
            continue;
        }
        // w are the offsets from p to the corners; c[i] is the cross product of the offsets to
        // corners i and i+1 (mod 3), and its sign tells on which side of that side p lies.
        const std::array<Vector2D, 3> w{t.getVertex(0)->pos - p, t.getVertex(1)->pos - p, t.getVertex(2)->pos - p};
        const std::array<double, 3> c{w[0].outerProduct(w[1]), w[1].outerProduct(w[2]), w[2].outerProduct(w[0])};
        int side = -1;
        for (int i = 0; i < 3 && side < 0; ++i) {
            if (std::fabs(c[i]) <= EPSILON) {
                side = i;
            }
        }
        if (side >= 0) {
            // On the line of that side: between its ends when the offsets to
            // them point in opposite directions (or one is zero).
            const Vector2D &a = w[TRIANGLE_EDGE_PAIRS[side].first];
            const Vector2D &b = w[TRIANGLE_EDGE_PAIRS[side].second];
            if (a.x * b.x <= EPSILON && a.y * b.y <= EPSILON) {
                location = Location::ON_EDGE;
                return &t;
            }
            continue;
        }
        // Both windings are accepted, since all three signs only need to agree.
        if ((c[0] >= 0.0 && c[1] >= 0.0 && c[2] >= 0.0) || (c[0] <= 0.0 && c[1] <= 0.0 && c[2] <= 0.0)) {
            location = Location::INSIDE;
            return &t;
        }
    }
    location = Location::OUTSIDE;
    return nullptr;
}

const Triangle *DelaunayTriangulation::findNearestTriangle(const Vector2D &p) const {
    const Triangle *nearest = findTriangleContains(p);
    if (nearest != nullptr) {
        return nearest;
    }
    double best = std::numeric_limits<double>::infinity();
    for (const auto &entry : triangles) {
        const Triangle &t = *entry.second;
        const double d2 =
            Triangle2D::closestPoint(t.getVertex(0)->pos, t.getVertex(1)->pos, t.getVertex(2)->pos, p).dist2(p);
        if (d2 < best) {
            best = d2;
            nearest = &t;
        }
    }
    return nearest;
}

const Vertex *DelaunayTriangulation::findNearestVertex(const Vector2D &p) const {
    const Vertex *nearest = nullptr;
    // Starting at the limit ignores vertices farther than sqrt(1e7), about 3162 m; the corners are
    // not in vertices and are never returned.
    double best = NEAREST_VERTEX_LIMIT2;
    for (const Vertex &v : vertices) {
        const double d2 = v.pos.dist2(p);
        if (d2 < best) {
            best = d2;
            nearest = &v;
        }
    }
    return nearest;
}

void DelaunayTriangulation::compute() {
    // With two or fewer vertices nothing is inserted and only the corner removal below runs.
    if (vertices.size() > 2) {
        if (!enclosureReady) {
            double minX = vertices.front().pos.x;
            double maxX = minX;
            double minY = vertices.front().pos.y;
            double maxY = minY;
            for (const Vertex &v : vertices) {
                minX = std::min(minX, v.pos.x);
                maxX = std::max(maxX, v.pos.x);
                minY = std::min(minY, v.pos.y);
                maxY = std::max(maxY, v.pos.y);
            }
            // The bounding box is widened by 1 m on every side before it is enclosed.
            createEnclosingTriangle(Rect2D(Vector2D(minX - 1.0, minY - 1.0), Vector2D(maxX + 1.0, maxY + 1.0)));
        }
        for (const Vertex &v : vertices) {
            Location location;
            // The triangle is changed by the insertion: located as mutable.
            Triangle *t = const_cast<Triangle *>(findTriangleContains(v.pos, location));
            const bool inserted = location == Location::INSIDE    ? insertInside(&v, t)
                                  : location == Location::ON_EDGE ? insertOnEdge(&v, t)
                                                                  : false;
            // A vertex found in no triangle, or a degenerate step, discards the whole result; the
            // vertices stay.
            if (!inserted) {
                clearResults();
                return;
            }
        }
    }
    // The enclosure is used up either way: the next compute() makes its own.
    enclosureReady = false;
    // After a region-built enclosure with too few vertices this deletes the enclosing triangle
    // itself.
    removeEnclosingCorners();
}

bool DelaunayTriangulation::insertInside(const Vertex *v, Triangle *t) {
    // One spoke from v to each corner of t; each spoke is shared by two of the three new
    // triangles.
    std::array<Edge *, 3> spokes;
    for (int i = 0; i < 3; ++i) {
        spokes[i] = createEdge(v, t->getVertex(i));
    }
    std::array<std::pair<Triangle *, Edge *>, 3> created;
    for (int k = 0; k < 3; ++k) {
        const auto [a, b] = TRIANGLE_EDGE_PAIRS[k];
        // The side is detached from t before the new triangle is built, since setTriangle drops a
        // third triangle when both slots are full.
        Edge *side = t->getEdgeInclude(t->getVertex(a), t->getVertex(b));
        side->removeTriangle(t);
        Triangle *fresh = createTriangle(side, spokes[a], spokes[b]);
        // A zero-area piece has no valid circumcentre.
        if (!fresh->getCircumcenter().isValid()) {
            return false;
        }
        created[k] = {fresh, side};
    }
    // t goes only after its three replacements exist; its sides no longer point to it.
    removeTriangle(t);
    // Each former side of t now lies opposite v in its new triangle, as legalizeEdge expects.
    for (const auto &[fresh, side] : created) {
        if (!legalizeEdge(fresh, side, v)) {
            return false;
        }
    }
    return true;
}

bool DelaunayTriangulation::insertOnEdge(const Vertex *v, Triangle *t) {
    Edge *split = nullptr;
    // The split edge is the one whose ends are collinear with v; finding two means v sits at a
    // corner, which is refused.
    for (int i = 0; i < 3; ++i) {
        Edge *e = t->getEdge(i);
        const Vector2D p = e->getVertex(0)->pos - v->pos;
        const Vector2D q = e->getVertex(1)->pos - v->pos;
        if (std::fabs(p.outerProduct(q)) <= EPSILON) {
            if (split != nullptr) {
                return false;
            }
            split = e;
        }
    }
    if (split == nullptr) {
        return false;
    }
    const Vertex *ends[2] = {split->getVertex(0), split->getVertex(1)};
    Edge *toEnds[2] = {createEdge(v, ends[0]), createEdge(v, ends[1])};

    std::vector<std::pair<Triangle *, Edge *>> created;
    std::vector<Triangle *> replaced;
    // t and, when split has one, the triangle across it; each is replaced by two triangles fanning
    // out from v.
    for (Triangle *side : {t, split->getOtherTriangle(t)}) {
        if (side == nullptr) {
            continue;
        }
        const Vertex *opposite = side->getVertexExclude(split);
        if (opposite == nullptr) {
            return false;
        }
        Edge *toOpposite = createEdge(v, opposite);
        for (int k = 0; k < 2; ++k) {
            // The side from that end of split to the opposite vertex, freed from the old triangle
            // before the new one takes the slot.
            Edge *outer = side->getEdgeInclude(ends[k], opposite);
            outer->removeTriangle(side);
            Triangle *fresh = createTriangle(outer, toEnds[k], toOpposite);
            if (!fresh->getCircumcenter().isValid()) {
                return false;
            }
            created.emplace_back(fresh, outer);
        }
        replaced.push_back(side);
    }
    // The old triangles go after all new ones exist; split then borders no triangle and is
    // deleted.
    for (Triangle *old : replaced) {
        removeTriangle(old);
    }
    removeEdge(split);
    for (const auto &[fresh, outer] : created) {
        if (!legalizeEdge(fresh, outer, v)) {
            return false;
        }
    }
    return true;
}

bool DelaunayTriangulation::legalizeEdge(Triangle *t, Edge *s, const Vertex *v) {
    if (t == nullptr) {
        return false;
    }
    // No flip is needed when s has no neighbour or v lies on or outside the neighbour's
    // circumcircle.
    Triangle *across = s->getOtherTriangle(t);
    if (across == nullptr || !across->contains(v->pos)) {
        return true;
    }
    // u is the vertex of across facing s; a1, a2 and b1, b2 are the sides from v and from u to the
    // two ends of s.
    const Vertex *u = across->getVertexExclude(s);
    Edge *a1 = t->getEdgeInclude(v, s->getVertex(0));
    Edge *a2 = t->getEdgeInclude(v, s->getVertex(1));
    Edge *b1 = across->getEdgeInclude(u, s->getVertex(0));
    Edge *b2 = across->getEdgeInclude(u, s->getVertex(1));
    if (a1 == nullptr || a2 == nullptr || b1 == nullptr || b2 == nullptr) {
        return false;
    }
    // The two triangles give way to the pair sharing the diagonal v -> u: one with a1 and b1, the
    // other with a2 and b2.
    removeTriangle(t);
    removeTriangle(across);
    removeEdge(s);
    Edge *flipped = createEdge(v, u);
    Triangle *first = createTriangle(flipped, a1, b1);
    Triangle *second = createTriangle(flipped, a2, b2);
    if (!first->getCircumcenter().isValid() || !second->getCircumcenter().isValid()) {
        return false;
    }
    // b1 and b2 came from across and now face v, so each is checked the same way.
    return legalizeEdge(first, b1, v) && legalizeEdge(second, b2, v);
}

void DelaunayTriangulation::removeEnclosingCorners() {
    const auto isCorner = [this](const Vertex *v) {
        return v == &corners[0] || v == &corners[1] || v == &corners[2];
    };
    // Collected first, since erasing while walking the map would break the loop.
    std::vector<const Edge *> doomed;
    for (const auto &entry : edges) {
        const Edge &e = *entry.second;
        if (isCorner(e.getVertex(0)) || isCorner(e.getVertex(1))) {
            doomed.push_back(&e);
        }
    }
    // Triangles go before the edges because removeTriangle reaches through each of its edges; that
    // detaching also clears the slots in the other doomed edges, so no deleted triangle is reached
    // again.
    for (const Edge *e : doomed) {
        for (int i = 0; i < 2; ++i) {
            if (const Triangle *t = e->getTriangle(i)) {
                removeTriangle(t);
            }
        }
    }
    for (const Edge *e : doomed) {
        removeEdge(e);
    }
    // Sides that only bordered removed triangles (between collinear points)
    // belong to no triangle any more.
    std::vector<const Edge *> bare;
    for (const auto &entry : edges) {
        if (!entry.second->hasTriangles()) {
            bare.push_back(entry.second.get());
        }
    }
    for (const Edge *e : bare) {
        removeEdge(e);
    }
}

} // namespace geometry
} // namespace tesmera_lib
