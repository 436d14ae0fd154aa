/*
 * Turns control points into a polyline with a normal for each segment. Build lays down the first
 * vertex, then has EdgeBuilder append each span's vertices with the span's index beside them, so
 * segments can be traced back to control points. Normals come last, because their side depends on
 * the winding of the finished outline.
 */
#include "platform/terrain/TerrainEdge.h"

#include <algorithm>

namespace Engine::Terrain {
using Engine::Vector2;

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum, positive for counter-clockwise points: (0,0), (1,0), (1,1), (0,1) gives 1.
// Starting j at the last point counts the closing side.
float SignedArea(const std::vector<Vector2>& points) {
    float area = 0.0f;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += Cross(points[j], points[i]);
    return area * 0.5f;
}

// Passes through p0 at t 0 and p1 at t 1, with m0 and m1 as the tangents there. At t 0.5 the
// weights are 0.5, 0.125, 0.5 and -0.125 in parameter order.
Vector2 Hermite(Vector2 p0, Vector2 m0, Vector2 p1, Vector2 m1, float t) {
    float t2 = t * t, t3 = t2 * t;
    return p0 * (2.0f * t3 - 3.0f * t2 + 1.0f) + m0 * (t3 - 2.0f * t2 + t) + p1 * (3.0f * t2 - 2.0f * t3) +
           m1 * (t3 - t2);
}

class EdgeBuilder {
public:
    EdgeBuilder(const std::vector<TerrainPoint>& points, bool closed)
        : _points(points)
        , _closed(closed)
        , _n(static_cast<int>(points.size())) {}

    void AddSpan(int s, TerrainEdge& edge) const {
        int e = (s + 1) % _n;
        Vector2 p0 = _points[s].position(), p1 = _points[e].position();
        bool curved = Bends(s) || Bends(e);
        if (curved) {
            Vector2 m0 = Bends(s) ? CatmullRom(s) : p1 - p0;
            Vector2 m1 = Bends(e) ? CatmullRom(e) : p1 - p0;
            // Neither end is added here: p0 is already in the list and p1 follows below. Eight
            // subdivisions thus give seven inner vertices.
            for (int k = 1; k < kSmoothSubdivisions; ++k) {
                float t = static_cast<float>(k) / static_cast<float>(kSmoothSubdivisions);
                Add(edge, Hermite(p0, m0, p1, m1, t), s);
            }
        }
        // Three corners give 3 vertices and 3 segments when closed, but 3 vertices and 2 segments
        // when open.
        if (!_closed || e != 0)
            Add(edge, p1, s);
        else
            edge.spans.push_back(s); // the closing segment back to the first vertex
    }

private:
    // A smooth point bends the path only with a neighbour on each side.
    bool Bends(int i) const {
        // With two points on a closed path both neighbours would be the same point and the tangent
        // zero, hence at least three.
        bool inner = _closed ? _n >= 3 : i > 0 && i < _n - 1;
        return inner && IsSmooth(_points[i].type);
    }
    Vector2 CatmullRom(int i) const {
        // Adding _n before the modulo keeps the index from going negative: point 0 gets _n - 1 as
        // its previous point.
        return (_points[(i + 1) % _n].position() - _points[(i + _n - 1) % _n].position()) * 0.5f;
    }
    static void Add(TerrainEdge& edge, Vector2 vertex, int span) {
        edge.vertices.push_back(vertex);
        edge.spans.push_back(span);
    }

    // Held by reference, so the points must outlive the builder.
    const std::vector<TerrainPoint>& _points;
    bool _closed;
    int _n;
};

} // namespace

Vector2 SegmentNormal(Vector2 a, Vector2 b, float side) {
    Vector2 direction = (b - a).normalized();
    // A quarter turn counter-clockwise: direction (1, 0) gives (0, 1) on side +1.
    return Vector2{-direction.y, direction.x} * side;
}

float ClosestFraction(Vector2 a, Vector2 b, Vector2 p) {
    Vector2 ab = b - a;
    float length2 = ab.sqrMagnitude();
    // Both ends coincide, so there is no length to divide by and the start serves as the nearest
    // point.
    if (length2 <= 0.0f)
        return 0.0f;
    Vector2 ap = p - a;
    return std::clamp((ap.x * ab.x + ap.y * ab.y) / length2, 0.0f, 1.0f);
}

TerrainEdge TerrainEdge::Build(const std::vector<TerrainPoint>& points, bool closed) {
    TerrainEdge edge;
    edge.closed = closed;
    int n = static_cast<int>(points.size());
    if (n == 0)
        return edge;
    edge.vertices.push_back(points.front().position());
    if (n < 2)
        return edge;
    EdgeBuilder builder(points, closed);
    int spans = closed ? n : n - 1;
    for (int s = 0; s < spans; ++s)
        builder.AddSpan(s, edge);
    // A clockwise outline already has its outside on the left and keeps +1.
    if (closed && SignedArea(edge.vertices) > 0.0f)
        edge._normalSide = -1.0f; // counter-clockwise: outside is on the right
    std::size_t count = edge.spans.size();
    // The wrap matters only for the closing segment; an open edge has one vertex more than it has
    // segments.
    for (std::size_t i = 0; i < count; ++i)
        edge.normals.push_back(
            SegmentNormal(edge.vertices[i], edge.vertices[(i + 1) % edge.vertices.size()], edge._normalSide));
    return edge;
}

} // namespace Engine::Terrain
