/*
 * Maps collider shapes between spaces, measures and queries them, and cuts simple polygons into
 * triangles. The queries work on the points as they stand, so a shape and the point asked about
 * must be in the same space. Triangulate works on its own copy of the outline and relies on the
 * sign of Cross throughout.
 */
#include "platform/physics2d/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine::Physics2D {
using Engine::Vector2;

namespace {

// Positive when b lies counter-clockwise of a, negative when clockwise, zero when parallel.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
    Vector2 ab = b - a;
    float length2 = ab.sqrMagnitude();
    // A repeated point gives a segment of no length, which would divide by zero below.
    if (length2 <= 0.0f)
        return a;
    // The clamp keeps the result between the ends: a (0, 0), b (4, 0), p (6, 3) gives 24 / 16 =
    // 1.5, clamped to 1, so b.
    float t = std::clamp(Dot(p - a, ab) / length2, 0.0f, 1.0f);
    return a + ab * t;
}

// Crossing-number test; winding does not matter.
bool InsidePolygon(const std::vector<Vector2>& points, Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        Vector2 a = points[i], b = points[j];
        // The first test holds only when the ends lie on different sides of p's height, so a
        // horizontal edge is skipped and the division never sees zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Shoelace sum, positive for a counter-clockwise outline; the unit square listed that way gives (0
// + 0 + 1 + 1) / 2 = 1.
float SignedArea(const std::vector<Vector2>& points) {
    float area = 0.0f;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += Cross(points[j], points[i]);
    return area * 0.5f;
}

// Needs a, b, c counter-clockwise; a point on an edge counts as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

} // namespace

ColliderShape ColliderShape::Mapped(Vector2 position, float angleDegrees, Vector2 scale) const {
    float radians = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    auto map = [&](Vector2 p) {
        // Scale comes before rotation: (1, 0) with scale (2, 1), 90 degrees and position (5, 5)
        // becomes (2, 0), then (0, 2), then (5, 7).
        Vector2 scaled{p.x * scale.x, p.y * scale.y};
        return Vector2{position.x + c * scaled.x - s * scaled.y, position.y + s * scaled.x + c * scaled.y};
    };
    ColliderShape mapped;
    mapped.kind = kind;
    mapped.points.reserve(points.size());
    for (Vector2 p : points)
        mapped.points.push_back(map(p));
    mapped.center = map(center);
    mapped.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return mapped;
}

void ColliderShape::GetExtent(Vector2& min, Vector2& max) const {
    if (kind == Kind::Circle) {
        min = center - Vector2{radius, radius};
        max = center + Vector2{radius, radius};
        return;
    }
    if (points.empty()) {
        min = max = Vector2::zero();
        return;
    }
    min = max = points.front();
    for (Vector2 p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

bool ColliderShape::Contains(Vector2 point) const {
    switch (kind) {
    case Kind::Circle:
        return (point - center).sqrMagnitude() <= radius * radius;
    case Kind::Polyline:
        return false;
    case Kind::ConvexPolygon:
    case Kind::SolidPolygon:
        return points.size() >= 3 && InsidePolygon(points, point);
    }
    return false;
}

Vector2 ColliderShape::ClosestPoint(Vector2 point) const {
    if (Contains(point))
        return point;
    if (kind == Kind::Circle) {
        // The centre counts as contained, so the difference is not zero here.
        Vector2 direction = (point - center).normalized();
        return center + direction * radius;
    }
    if (points.empty())
        return point;
    if (points.size() == 1)
        return points.front();
    Vector2 best = points.front();
    float bestDistance = std::numeric_limits<float>::max();
    bool closed = kind != Kind::Polyline;
    // A closed shape has one more segment, from the last point back to the first; the modulo below
    // supplies it.
    std::size_t segments = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        Vector2 candidate = ClosestOnSegment(points[i], points[(i + 1) % points.size()], point);
        float distance = (candidate - point).sqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> outline) {
    std::vector<std::array<Vector2, 3>> triangles;
    if (outline.size() < 3)
        return triangles;
    // The corner signs and InTriangle below assume counter-clockwise order.
    if (SignedArea(outline) < 0.0f)
        std::reverse(outline.begin(), outline.end());
    constexpr float kMinCross = 1e-7f;
    // Each pass removes one point or returns, so the loop ends.
    while (outline.size() > 3) {
        bool clipped = false;
        std::size_t n = outline.size();
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            Vector2 a = outline[(i + n - 1) % n], b = outline[i], c = outline[(i + 1) % n];
            // Twice the signed area of triangle a, b, c: positive at a convex corner, negative at
            // a reflex one.
            float corner = Cross(b - a, c - b);
            if (std::fabs(corner) <= kMinCross) {
                outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i)); // collinear or repeated point
                clipped = true;
                break;
            }
            if (corner < 0.0f)
                continue; // reflex corner
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n)
                    continue;
                // b is an ear only when no other outline point lies in or on its triangle;
                // otherwise cutting it off could cross the outline.
                empty = !InTriangle(outline[k], a, b, c);
            }
            if (!empty)
                continue;
            triangles.push_back({a, b, c});
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped)
            return triangles; // self-intersecting outline: keep what was clipped
    }
    // The last three points may be collinear and then give no triangle.
    if (Cross(outline[1] - outline[0], outline[2] - outline[1]) > kMinCross)
        triangles.push_back({outline[0], outline[1], outline[2]});
    return triangles;
}

} // namespace Engine::Physics2D
