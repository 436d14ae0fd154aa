/*
 * Builds a smooth curve through waypoints and moves along it by distance rather than by curve
 * parameter. The constructor pads the waypoints with a control point at each end, then walks the
 * curve once to fill two parallel tables, parameter and length so far. On each render, eased
 * progress becomes a distance, PointAtDistance looks it up in the tables, and PointAt evaluates
 * the curve there. The tables are not updated afterwards.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::Tween::Detail {

PathTween::PathTween(Setter setter, std::vector<Engine::Vector2> waypoints, int resolution)
    : _setter(std::move(setter)) {
    if (waypoints.empty())
        throw std::invalid_argument("PathTween: a path needs at least one waypoint");
    // Replaces the general default ease, which would slow the travel towards the end.
    ease = Ease::Linear;
    const Engine::Vector2 first = waypoints.front();
    const Engine::Vector2 last = waypoints.back();
    const Engine::Vector2 second = waypoints.size() > 1 ? waypoints[1] : first;
    const Engine::Vector2 beforeLast = waypoints.size() > 1 ? waypoints[waypoints.size() - 2] : last;
    _points.reserve(waypoints.size() + 2);
    // For waypoints (0,0) and (10,0) the added points are (-10,0) and (20,0). With a single
    // waypoint, all three stored points are equal.
    _points.push_back(first * 2.0f - second);
    _points.insert(_points.end(), waypoints.begin(), waypoints.end());
    _points.push_back(last * 2.0f - beforeLast);

    const int samples = std::max(resolution, 1);
    const auto segments = static_cast<int>(waypoints.size()) - 1;
    _params.push_back(0.0f);
    _lengths.push_back(0.0f);
    Engine::Vector2 previous = first;
    for (int segment = 0; segment < segments; ++segment)
        for (int i = 1; i <= samples; ++i) {
            // Starts at i = 1 because the previous segment already sampled the shared waypoint.
            // Segment 1, sample 5 of 10 gives t = 1.5.
            const float t = static_cast<float>(segment) + static_cast<float>(i) / static_cast<float>(samples);
            const Engine::Vector2 point = PointAt(t);
            _params.push_back(t);
            _lengths.push_back(_lengths.back() + Engine::Vector2::Distance(previous, point));
            previous = point;
        }
}

Engine::Vector2 PathTween::PointAt(float t) const {
    // Three waypoints are stored as five points and make two segments; one waypoint makes none.
    const auto segments = static_cast<int>(_points.size()) - 3;
    if (segments <= 0)
        return _points[1];
    t = std::clamp(t, 0.0f, static_cast<float>(segments));
    // At t equal to the segment count, this stays in the last segment with u = 1 instead of
    // reading past the final control point.
    const int segment = std::min(static_cast<int>(t), segments - 1);
    const float u = t - static_cast<float>(segment);
    const Engine::Vector2 p0 = _points[segment];
    const Engine::Vector2 p1 = _points[segment + 1];
    const Engine::Vector2 p2 = _points[segment + 2];
    const Engine::Vector2 p3 = _points[segment + 3];
    const float u2 = u * u;
    const float u3 = u2 * u;
    // The weights reduce to p1 at u = 0 and p2 at u = 1, so neighbouring segments meet exactly at
    // the waypoint.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Engine::Vector2 PathTween::PointAtDistance(float distance) const {
    if (length() <= 0.0f || distance <= 0.0f)
        return PointAt(0.0f);
    if (distance >= length())
        return PointAt(_params.back());
    // The checks above leave a distance strictly inside the table, so i is at least 1 and within
    // range. With lengths 0, 4, 10 and distance 7, i is 2 and the fraction 0.5.
    const auto next = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
    const auto i = static_cast<std::size_t>(next - _lengths.begin());
    const float span = _lengths[i] - _lengths[i - 1];
    const float fraction = span > 0.0f ? (distance - _lengths[i - 1]) / span : 0.0f;
    return PointAt(_params[i - 1] + (_params[i] - _params[i - 1]) * fraction);
}

bool PathTween::RenderLoop(long long /*loop*/, double local, bool /*forward*/) {
    const double progress = duration > 0.0 ? Eased(std::clamp(local / duration, 0.0, 1.0)) : 1.0;
    const std::uint64_t before = generation();
    // A curve that overshoots 0..1 is held at the path's ends by PointAtDistance. The setter can
    // call back into this tween, hence the generation taken before it.
    _setter(PointAtDistance(static_cast<float>(progress) * length()));
    return !Interrupted(before);
}

} // namespace Engine::Tween::Detail
