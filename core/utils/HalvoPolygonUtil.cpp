/*
 * Finds where axis-aligned scan lines cross polygon contours and tests values against the
 * resulting crossings. One set of templates serves both directions: the public functions pass X
 * and Y as accessors in swapped order. Crossing lists must be sorted before Contains can read them
 * as start/end pairs.
 */
#include "core/utils/HalvoPolygonUtil.h"

#include <algorithm>
#include <stdexcept>

namespace HalvoMath::HalvoPolygonUtil {
namespace {

void RequirePositive(float eps) {
    // Also rejects NaN. With eps <= 0 no end test matches and an edge along the line divides by zero.
    if (!(eps > 0.0f))
        throw std::invalid_argument("HalvoPolygonUtil: eps must be positive; pass a small tolerance such as 0.001");
}

// Strict on both sides: a difference of exactly eps does not count as equal.
bool Equal(float a, float b, float eps) {
    const float d = a - b;
    return -eps < d && d < eps;
}

// Accepts the ends in either order, so edges may run up or down.
bool Between(float value, float a, float b) {
    return a <= b ? (a <= value && value <= b) : (b <= value && value <= a);
}

// Walks from the back so that erasing leaves the unvisited indices valid. Each value is compared
// with its lower neighbour, so a chain collapses to its smallest: with eps 0.1, the values 1.0,
// 1.06 and 1.12 leave 1.0.
void SortAndRemoveDoubles(std::vector<float>& results, float eps) {
    std::sort(results.begin(), results.end());
    for (std::size_t i = results.size(); i-- > 1;)
        if (Equal(results[i - 1], results[i], eps))
            results.erase(results.begin() + static_cast<std::ptrdiff_t>(i));
}

// Where the edge P-Q meets the line at `at` along the axis `along` (x or y); the value is the other coordinate.
template <class Along, class Across>
bool Crossing(const Engine::Vector3& p, const Engine::Vector3& q, float at, float eps, Along along, Across across,
              float& value) {
    // The ends are tested before interpolating. An edge lying along the line matches here and
    // yields p's coordinate, so the division below never sees equal ends.
    if (Equal(at, along(p), eps)) {
        value = across(p);
    } else if (Equal(at, along(q), eps)) {
        value = across(q);
    } else if (Between(at, along(p), along(q))) {
        // For an edge from (0, 0) to (4, 2) and a line at y = 1, the fraction is 0.5 and the value
        // 2.
        value = across(p) + (across(q) - across(p)) * ((at - along(p)) / (along(q) - along(p)));
    } else {
        return false;
    }
    return true;
}

template <class Along, class Across>
bool Crosses(const Contours& contours, float at, bool closed, float eps, std::vector<float>& results, Along along,
             Across across) {
    RequirePositive(eps);
    bool found = false;
    for (const auto& contour : contours) {
        for (std::size_t j = 0; j < contour.size(); ++j) {
            if (!closed && j == 0)
                continue; // an open contour has no closing edge
            const Engine::Vector3& p = contour[j];
            const Engine::Vector3& q = j == 0 ? contour.back() : contour[j - 1];
            float value = 0.0f;
            if (Crossing(p, q, at, eps, along, across, value)) {
                // A vertex on the line is pushed by both edges that share it; the de-duplication
                // after the loop merges them.
                results.push_back(value);
                found = true;
            }
        }
    }
    SortAndRemoveDoubles(results, eps);
    return found;
}

bool Contains(const std::vector<float>& crosses, float value) {
    // With crossings 1, 3, 5 the value 2 is inside, while 4 and 5 are not, because 5 has no
    // partner.
    for (std::size_t k = 0; 2 * k + 1 < crosses.size(); ++k)
        if (crosses[2 * k] <= value && value <= crosses[2 * k + 1])
            return true;
    return false;
}

float X(const Engine::Vector3& v) {
    return v.x;
}
float Y(const Engine::Vector3& v) {
    return v.y;
}

} // namespace

bool GetCrossX2D(const Contours& contours, float x, bool closed, float eps, std::vector<float>& results) {
    return Crosses(contours, x, closed, eps, results, X, Y);
}

bool GetCrossY2D(const Contours& contours, float y, bool closed, float eps, std::vector<float>& results) {
    return Crosses(contours, y, closed, eps, results, Y, X);
}

bool ContainsX2D(const std::vector<float>& crosses, float y) {
    return Contains(crosses, y);
}

bool ContainsY2D(const std::vector<float>& crosses, float x) {
    return Contains(crosses, x);
}

bool GetCrossY2D(const Engine::Vector3& eA, const Engine::Vector3& eB, float y, float eps, Engine::Vector3& result) {
    RequirePositive(eps);
    if (Equal(y, eA.y, eps)) {
        result = {eA.x, y, eA.z};
    } else if (Equal(y, eB.y, eps)) {
        result = {eB.x, y, eB.z};
    } else if (!Between(y, eA.y, eB.y)) {
        result = {};
        return false;
    } else {
        const float t = (y - eA.y) / (eB.y - eA.y);
        result = {eA.x + (eB.x - eA.x) * t, y, eA.z + (eB.z - eA.z) * t};
    }
    return true;
}

} // namespace HalvoMath::HalvoPolygonUtil
