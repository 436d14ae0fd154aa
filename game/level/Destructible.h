#pragma once

#include "game/shared/ICullingObject.h"
#include "game/shared/IMinimapObject.h"
#include "game/units/HealthController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteJson.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace UI::Metagame::Windows::MainWindow {
class IAudioSourceWrapper;
}

namespace Game::Destructibles {

// A breakable prop (a crate, a barrel): it takes damage through its health component, and when its health runs
// out it breaks once: the solid prop goes, the send-reward and destroy actions run, and after `_timeSpawnGibs`
// seconds its ruin shows and its pieces fly off away from the side the last hit came from; they start fading
// `_timeFadeGibs` seconds later and are removed `_timeDisableGibs` seconds after that, which also disables the
// prop for good.
class Destructible : public Engine::Component,
                     public UI::Elements::IMinimapObject,
                     public GameCamera::FrustumGlue::BoundsStrategy::ICullingObject {
public:
    using Action = Runtime::Delegate<void()>;

    std::int32_t BaseOrder = 0;

    // The health component's remaining-fraction callback: breaks the prop when nothing is left.
    void CheckDestruct(float percentHP);
    // Each replaces the action held before.
    void SetSendRewardAction(Action action) { _sendReward = std::move(action); }
    void AddDestroyAction(Action action) { _destroyAction = std::move(action); }
    Units::HealthController* healthController() const { return _healthController.Get(); }

    // The minimap anchor, else the prop's own transform.
    Engine::Transform* GetTransform() override;
    // Destructible while whole, Hide once broken.
    UI::Elements::OnMapObjectViewType ShowTypeObject() override { return _showType; }
    float GetScaleX() override { return 1.0f; }
    std::shared_ptr<Engine::Render::Sprite> GetCustomSprite() override { return _onMapSprite; }
    Engine::Render::Renderer* GetCullingRenderer() override { return _baseRenderer.Get(); }

    HALVO_FIELDS(Destructible, HALVO_FIELD(_baseRenderer, "_baseRenderer"),
                 HALVO_FIELD(_minimapTransform, "_minimapTransform"), HALVO_FIELD(_ruinRenderer, "_ruinRenderer"),
                 HALVO_FIELD(_parts, "_parts"), HALVO_FIELD(_healthController, "_healthController"),
                 HALVO_FIELD(_protoDestructEffect, "_protoDestructEffect"),
                 HALVO_FIELD(_destructEffectParent, "_destructEffectParent"), HALVO_FIELD(_onMapSprite, "_onMapSprite"),
                 HALVO_FIELD(_forceUpDestruct, "_forceUpDestruct"),
                 HALVO_FIELD(_forceSideDestruct, "_forceSideDestruct"), HALVO_FIELD(_torque, "_torque"),
                 HALVO_FIELD(_timeSpawnGibs, "_timeSpawnGibs"), HALVO_FIELD(_timeFadeGibs, "_timeFadeGibs"),
                 HALVO_FIELD(_timeDisableGibs, "_timeDisableGibs"), HALVO_FIELD(_gibsScale, "_gibsScale"),
                 HALVO_FIELD(_healthPoints, "_healthPoints"), HALVO_FIELD(BaseOrder, "BaseOrder"),
                 HALVO_FIELD(_showType, "_showType"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Destruct(float percentHP);
    void Break();
    void ThrowParts();

    Engine::ObjectRef<Engine::Render::SpriteRenderer> _baseRenderer;
    Engine::ObjectRef<Engine::Transform> _minimapTransform;
    Engine::ObjectRef<Engine::Render::SpriteRenderer> _ruinRenderer;
    std::vector<Engine::ObjectRef<Engine::Render::SpriteRenderer>> _parts;
    Engine::ObjectRef<Units::HealthController> _healthController;
    Engine::ObjectRef<Engine::Template> _protoDestructEffect;
    Engine::ObjectRef<Engine::Transform> _destructEffectParent;
    std::shared_ptr<Engine::Render::Sprite> _onMapSprite;
    float _forceUpDestruct = 400.0f;
    float _forceSideDestruct = 400.0f;
    float _torque = 10000.0f;
    float _timeSpawnGibs = 0.4f;
    float _timeFadeGibs = 0.4f;
    float _timeDisableGibs = 0.4f;
    float _gibsScale = 1.2f;
    float _healthPoints = 1.0f;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _collider;
    Action _sendReward;
    Action _destroyAction;
    UI::Elements::OnMapObjectViewType _showType = UI::Elements::OnMapObjectViewType::Destructible;
    Engine::ObjectRef<Engine::SceneObject> _destructEffect;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::IAudioSourceWrapper> _audioSourceWrapper;
    // Registered on the health component while the prop is whole.
    Units::HealthController::HealthFractionAction _checkDestruct;
};

} // namespace Game::Destructibles
