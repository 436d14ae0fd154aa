#pragma once

#include "game/player/PlayerEnums.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Record.h"

namespace Game::Player {

// Shifts the point the battle camera follows: the hero reports its facing and motion (horizontal, -2..2) and
// the stick's vertical axis, and each curve turns that into an offset from the point's own local position.
class CameraTargetOffset : public Engine::Component {
public:
    void UpdateOffset(OffsetCameraType offsetCameraType, float value);

    void SetVerticalCurve(Engine::AnimationCurve curve) { _verticalCurve = std::move(curve); }
    void SetVerticalHangCurve(Engine::AnimationCurve curve) { _verticalHangCurve = std::move(curve); }
    void SetHorizontalCurve(Engine::AnimationCurve curve) { _horizontalCurve = std::move(curve); }

    HALVO_FIELDS(CameraTargetOffset, HALVO_FIELD(_verticalCurve, "_verticalCurve"),
                 HALVO_FIELD(_verticalHangCurve, "_verticalHangCurve"),
                 HALVO_FIELD(_horizontalCurve, "_horizontalCurve"), HALVO_FIELD(_basePosition, "_basePosition"))

protected:
    // Registers with the hero on its object or above and keeps the local position as the base.
    void Awake() override;

private:
    Engine::AnimationCurve _verticalCurve;
    Engine::AnimationCurve _verticalHangCurve;
    Engine::AnimationCurve _horizontalCurve;
    Engine::Vector3 _basePosition;
};

} // namespace Game::Player
