/*
 * Awake registers with the host and creates the destruction effect ahead of time; the first
 * contact on the Player layer then runs the whole use sequence in one call. The _used flag links
 * the parts: it blocks a second use and takes the altar off the minimap.
 */
#include "game/level/SuperAttackAltar.h"

#include "core/adapters/SoundManager.h"
#include "core/patterns/Services.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/ParticleSystem.h"

namespace Game::Level {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

namespace {

void PlayAt(Engine::Vector3 position, const Sound::SoundModel* soundModel) {
    if (Sound::SoundManager* manager = Sound::SoundManager::Instance())
        manager->PlaySound(position, soundModel);
}

} // namespace

void SuperAttackAltar::Awake() {
    if (Halvo::Game::Patterns::ServiceLocator* locator = Halvo::Game::Patterns::Services::locator())
        _gameController = locator->Locate<ISuperAttackAltarHost>();
    // The callback holds an ObjectRef instead of a bare this, so a call that comes after the altar
    // is gone does nothing.
    if (ISuperAttackAltarHost* host = _gameController.Get())
        host->RegistrationAltar([self = Engine::ObjectRef<SuperAttackAltar>(this)] {
            if (SuperAttackAltar* altar = self.Get())
                altar->Init();
        });
    if (const Engine::Template* proto = _protoDestructEffect.Get())
        _destructEffect = Engine::Object::Instantiate(proto, _destructEffectParent.Get());
}

// A missing host counts as one that does not use additional altars. Common altars stay active
// either way.
void SuperAttackAltar::Init() {
    ISuperAttackAltarHost* host = _gameController.Get();
    if (_superAttackAltarType == SuperAttackAltarType::Additional && !(host && host->IsUseAdditionalAltars()))
        sceneObject().SetActive(false);
}

UI::Elements::OnMapObjectViewType SuperAttackAltar::ShowTypeObject() {
    return _used ? UI::Elements::OnMapObjectViewType::Hide : UI::Elements::OnMapObjectViewType::SuperAttackAltar;
}

void SuperAttackAltar::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (_used || other.sceneObject().layer() != PhysicsUtils::GetLayer(GameLayer::Player))
        return;
    // Handlers run while used() still returns false and before the host is asked for the super
    // attack.
    _destroyEvent.Invoke();
    _used = true;
    const Engine::Vector3 position = transform().position();
    if (ISuperAttackAltarHost* host = _gameController.Get()) {
        // Without a spawner the super attack starts from the altar itself. The callback below
        // copies the shared sound model, which keeps the model alive until the callback is
        // dropped.
        const Engine::Transform* spawner = _swordSpawner.Get();
        // The altar stays where it is, so the landing sound needs no handle on it.
        host->UseSuperAttackAltar(spawner ? spawner->position() : position,
                                  [position, sound = _takeSuperAttackSoundModel] { PlayAt(position, sound.get()); });
    }
    // From here on the steps do not depend on the host, so the altar breaks with or without one.
    PlayAt(position, _explosionSoundModel.get());
    if (Engine::SceneObject* effect = _destructEffect.Get())
        for (Engine::Render::ParticleSystem* particles :
             effect->GetComponentsInChildren<Engine::Render::ParticleSystem>(true))
            particles->Play(false);
    // Swaps the intact sprite for the ruin by switching whole objects, so children of either go
    // with them.
    if (Engine::Render::SpriteRenderer* base = _baseRenderer.Get())
        base->sceneObject().SetActive(false);
    if (Engine::Render::SpriteRenderer* ruin = _ruinRenderer.Get())
        ruin->sceneObject().SetActive(true);
}

} // namespace Game::Level
