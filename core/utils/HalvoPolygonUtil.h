#pragma once

#include "platform/engine/Vector.h"

#include <vector>

// Scan-line operations on 2D polygon contours. A contour is a list of points of which x and y are used; consecutive
// points are edges and a closed contour also joins its last point to its first. Crossing lists are kept sorted
// ascending with near-duplicates (closer than eps) removed. eps must be positive: every operation taking it throws
// std::invalid_argument otherwise.
namespace HalvoMath::HalvoPolygonUtil {

using Engine::Vector3;
using Contours = std::vector<std::vector<Engine::Vector3>>;

// Appends the y values where the vertical line at x crosses the contours, then sorts and de-duplicates all of
// `results` (values already there included). True when at least one value was appended.
bool GetCrossX2D(const Contours& contours, float x, bool closed, float eps, std::vector<float>& results);
// The same for the horizontal line at y, appending x values.
bool GetCrossY2D(const Contours& contours, float y, bool closed, float eps, std::vector<float>& results);

// True when y lies within a pair of consecutive crossings [0, 1], [2, 3], ... (ends included); an unpaired last
// crossing is ignored.
bool ContainsX2D(const std::vector<float>& crosses, float y);
// The same for x.
bool ContainsY2D(const std::vector<float>& crosses, float x);

// The point where the edge from eA to eB reaches height y, with z interpolated along it; false (and result zero)
// when the edge does not reach it.
bool GetCrossY2D(const Engine::Vector3& eA, const Engine::Vector3& eB, float y, float eps, Engine::Vector3& result);

} // namespace HalvoMath::HalvoPolygonUtil
