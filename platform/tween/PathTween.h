#pragma once

#include "platform/engine/Vector.h"
#include "platform/tween/TweenCore.h"

#include <functional>
#include <vector>

namespace Engine::Tween::Detail {

// A 2D Catmull-Rom curve through every waypoint, travelled at an even pace along its length: the tween's eased
// progress is the fraction of the length covered. The ends are continued by mirroring their neighbour, so evenly
// spaced points on a line are travelled as that line.
class PathTween final : public TweenCore {
public:
    using Setter = std::function<void(Engine::Vector2)>;

    // `resolution` samples per waypoint segment measure the length (at least 1).
    PathTween(Setter setter, std::vector<Engine::Vector2> waypoints, int resolution);

    float length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }
    // The point at curve parameter `t` in 0 .. segments (segment i spans i .. i + 1).
    Engine::Vector2 PointAt(float t) const;
    // The point `distance` along the curve, clamped to its ends.
    Engine::Vector2 PointAtDistance(float distance) const;

protected:
    bool RenderLoop(long long loop, double local, bool forward) override;

private:
    Setter _setter;
    std::vector<Engine::Vector2> _points; // the waypoints with a mirrored control point at each end
    std::vector<float> _params;           // curve parameter of each length sample
    std::vector<float> _lengths;          // length from the start to each sample
};

} // namespace Engine::Tween::Detail
