#pragma once

#include "game/utilites/CameraBorder.h"
#include "game/utilites/SpringSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/engine/VectorJson.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <optional>

namespace Game::Utilites {

enum class SmoothState : std::int32_t { CommonSmooth = 0, AttackInSmooth = 1, AttackOutSmooth = 2 };
HALVO_ENUM(SmoothState, CommonSmooth, AttackInSmooth, AttackOutSmooth)

enum class SpringState : std::int32_t { None = 0, Attack = 1 };
HALVO_ENUM(SpringState, None, Attack)

// The battle camera's follow. Sits on a child of the hero; its own position is the camera's goal (its local z the
// camera distance). After every frame's updates it pulls the follower (the camera) towards that goal, a share of
// the way that grows with the distance to the hero, zooms in while the hero has a target in reach and back out
// DelayRezoom seconds after, and keeps the view's corners inside the borders in force.
class Spring : public Engine::Component {
public:
    void Init(Engine::Transform* follower);
    // Attack while the hero's attack check finds a target in reach; ignored when the settings block the zoom.
    void SetStateAttack(SpringState state);
    void SetSettings(const SpringSettings& settings);
    // Back to the authored settings and borders; borders that SetSettings activated stay active.
    void ResetSettings();
    void SetSmoothState(SmoothState state) { _smoothState = state; }

    SpringState state() const { return _state; }
    SmoothState smoothState() const { return _smoothState; }
    const SpringSettings& currentSettings() const { return _currentSettings; }
    const CameraBorderList& currentCameraBorders() const { return _currentCameraBorders; }

    HALVO_FIELDS(Spring, HALVO_FIELD(_follower, "_follower"), HALVO_FIELD(_settings, "_settings"),
                 HALVO_FIELD(_cameraBorders, "_cameraBorders"), HALVO_FIELD(_camera, "_camera"))

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void UpdateZoom(float deltaTime);
    void SetLocalZ(float z);
    Engine::Vector2 ApplyBorders(Engine::Vector2 position) const;

    Engine::ObjectRef<Engine::Transform> _follower;
    SpringSettings _settings;
    float _timeRezoom = 0.0f;
    SpringSettings _currentSettings;
    SmoothState _smoothState = SmoothState::CommonSmooth;
    // The default borders; none in the level file means every border of the scene.
    std::optional<CameraBorderList> _cameraBorders;
    CameraBorderList _currentCameraBorders;
    // From the view's bottom-left and top-right corners, CameraDist in front of the camera, to the camera.
    Engine::Vector3 _lbDir;
    Engine::Vector3 _rtDir;
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    SpringState _state = SpringState::None;
};

} // namespace Game::Utilites
