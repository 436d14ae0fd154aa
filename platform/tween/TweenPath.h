#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/engine/VectorJson.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Engine::Tween {

// A path authored in a level: its world waypoints and how it is travelled. It animates nothing itself; whoever
// moves along it reads these values (a mover may read `duration` as a speed).
class TweenPath : public Engine::Component {
public:
    const std::vector<Engine::Vector3>& wps() const { return _wps; }
    float duration() const { return _duration; }
    float delay() const { return _delay; }
    int pathResolution() const { return _pathResolution; }

    void SetWps(std::vector<Engine::Vector3> wps) { _wps = std::move(wps); }
    void SetDuration(float duration) { _duration = duration; }
    void SetDelay(float delay) { _delay = delay; }
    void SetPathResolution(int resolution) { _pathResolution = resolution; }

    HALVO_FIELDS(TweenPath, HALVO_FIELD(_wps, "wps"), HALVO_FIELD(_duration, "duration"), HALVO_FIELD(_delay, "delay"),
                 HALVO_FIELD(_pathResolution, "pathResolution"))

private:
    std::vector<Engine::Vector3> _wps;
    float _duration = 1.0f;
    float _delay = 0.0f;
    int _pathResolution = 10;
};

} // namespace Engine::Tween
