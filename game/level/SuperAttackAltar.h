#pragma once

#include "core/adapters/SoundModel.h"
#include "game/level/ISuperAttackAltarHost.h"
#include "game/shared/ICullingObject.h"
#include "game/shared/IMinimapObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Template.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"
#include "platform/ui/UIEvent.h"

#include <cstdint>
#include <memory>

namespace Game::Level {

enum class SuperAttackAltarType : std::int32_t {
    Common = 0,
    // Only in missions whose host uses additional altars; switched off in the others.
    Additional = 1,
};
HALVO_ENUM(SuperAttackAltarType, Common, Additional)

// An altar that hands the hero one super attack the first time any collider of the hero (trigger or not) enters
// it: it breaks into its ruin, plays its destruction effect and asks the mission controller to fly the super
// attack from the sword spawner. It registers with the mission controller, found in the scene's service locator,
// when created; without one it still breaks but gives nothing.
class SuperAttackAltar : public Engine::Component,
                         public UI::Elements::IMinimapObject,
                         public GameCamera::FrustumGlue::BoundsStrategy::ICullingObject,
                         public Engine::Physics2D::ITriggerReceiver2D {
public:
    bool used() const { return _used; }
    // Raised when the altar is used, before anything else; scene files bind calls to it.
    Engine::UI::UIEvent<>& destroyEvent() { return _destroyEvent; }

    Engine::Transform* GetTransform() override { return &transform(); }
    // SuperAttackAltar until used, then Hide.
    UI::Elements::OnMapObjectViewType ShowTypeObject() override;
    float GetScaleX() override { return 1.0f; }
    std::shared_ptr<Engine::Render::Sprite> GetCustomSprite() override { return nullptr; }
    Engine::Render::Renderer* GetCullingRenderer() override { return _baseRenderer.Get(); }

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(SuperAttackAltar, HALVO_FIELD(_superAttackAltarType, "_superAttackAltarType"),
                 HALVO_FIELD(_swordSpawner, "_swordSpawner"), HALVO_FIELD(_protoDestructEffect, "_protoDestructEffect"),
                 HALVO_FIELD(_destructEffectParent, "_destructEffectParent"),
                 HALVO_FIELD(_baseRenderer, "_baseRenderer"), HALVO_FIELD(_ruinRenderer, "_ruinRenderer"),
                 HALVO_FIELD(_destroyEvent, "_destroyEvent"), HALVO_FIELD(_explosionSoundModel, "_explosionSoundModel"),
                 HALVO_FIELD(_takeSuperAttackSoundModel, "_takeSuperAttackSoundModel"), HALVO_FIELD(_used, "_used"))

protected:
    void Awake() override;

private:
    // At the end of the mission start.
    void Init();

    SuperAttackAltarType _superAttackAltarType = SuperAttackAltarType::Common;
    Engine::ObjectRef<ISuperAttackAltarHost> _gameController;
    Engine::ObjectRef<Engine::Transform> _swordSpawner;
    Engine::ObjectRef<Engine::Template> _protoDestructEffect;
    Engine::ObjectRef<Engine::Transform> _destructEffectParent;
    Engine::ObjectRef<Engine::Render::SpriteRenderer> _baseRenderer;
    Engine::ObjectRef<Engine::Render::SpriteRenderer> _ruinRenderer;
    Engine::UI::UIEvent<> _destroyEvent;
    std::shared_ptr<const Sound::SoundModel> _explosionSoundModel;
    std::shared_ptr<const Sound::SoundModel> _takeSuperAttackSoundModel;
    Engine::ObjectRef<Engine::SceneObject> _destructEffect;
    bool _used = false;
};

} // namespace Game::Level
