#pragma once

#include "game/presentation/IRewardView.h"
#include "game/presentation/RewardSettingsByType.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"

#include <vector>

namespace UI::Elements {

// A pooled icon (or effect) flying a picked-up reward from its world point to its HUD counter on game time. The
// speed is set for a screen `_baseWidth` pixels wide and scales with the real width, so a flight takes the same
// time on every screen.
class RewardView : public Engine::Component, public IRewardView {
public:
    void Play(Game::Level::RewardType rewardType, Engine::Vector3 start,
              Runtime::Delegate<void()> finishEffectAction) override;
    // Ends the flight and runs the finish action; the view stays shown for its pool to take back.
    void Complete();

    float flightTime() const { return _time; }

    HALVO_FIELDS(RewardView, HALVO_FIELD(_time, "_time"), HALVO_FIELD(_icon, "_icon"),
                 HALVO_FIELD(_baseWidth, "_baseWidth"), HALVO_FIELD(_settings, "_settings"))

protected:
    void Update() override;

private:
    void Move(float c);

    float _time = 0.0f;
    Engine::ObjectRef<Engine::UI::Image> _icon;
    int _baseWidth = 3168;
    std::vector<RewardSettingsByType> _settings;
    float _t = 0.0f;
    Runtime::Delegate<void()> _completeAction;
    Engine::Vector3 _target;
    Engine::Vector3 _start;
    TrajectoryType _trajectoryType = TrajectoryType::AXIS_X_SQRT;
    // Until the first Play, nothing flies.
    bool _flying = false;
};

} // namespace UI::Elements
