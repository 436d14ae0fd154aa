/*
 * Runs one label through repeated lives. SetDamage or SetText dresses it and calls the private
 * Start, which draws a lifetime and launches the mover; Update then copies the mover's screen
 * position and fades the label until the time runs out, and passes the label to its remove action.
 * The text, blur, mover, side effect and canvas group may each be missing, and that part is then
 * skipped.
 */
#include "game/presentation/DamageFly.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace UI::Effects {

namespace {

// A copy of the object under the original's parent, keeping its active state.
Engine::SceneObject* CopyBeside(Engine::Component& original) {
    return Engine::Object::Instantiate(&original.sceneObject(), original.transform().parent(), false);
}

} // namespace

void DamageFly::Awake() {
    // Without a copy of its own, a label would share the mover with others made from the same
    // template, and one launch would move them all.
    if (Game::Effects::DamageFly::DamageFlyGame* mover = _gameDamageFly.Get()) {
        Engine::SceneObject* copy = CopyBeside(*mover);
        _gameDamageFly = copy ? copy->GetComponent<Game::Effects::DamageFly::DamageFlyGame>() : nullptr;
    }
    if (Engine::Transform* sideEffect = _sideEffect.Get()) {
        Engine::SceneObject* copy = CopyBeside(*sideEffect);
        _sideEffect = copy ? &copy->transform() : nullptr;
    }
    if (Engine::UI::Text* text = _text.Get())
        _ownFont = text->font();
    if (!_camera.Get())
        _camera = Engine::Render::Camera::main();
}

void DamageFly::OnDestroy() {
    // The copies sit beside the originals rather than under this label, so they are destroyed by
    // hand.
    if (Game::Effects::DamageFly::DamageFlyGame* mover = _gameDamageFly.Get())
        Engine::Object::Destroy(&mover->sceneObject());
    if (Engine::Transform* sideEffect = _sideEffect.Get())
        Engine::Object::Destroy(&sideEffect->sceneObject());
}

void DamageFly::OnEnable() {
    // Update switches the mover off at the end of a life, so a reused label wakes it here.
    if (Game::Effects::DamageFly::DamageFlyGame* mover = _gameDamageFly.Get())
        mover->sceneObject().SetActive(true);
    DrawTimelife();
}

void DamageFly::SetDamage(const std::string& damage, std::shared_ptr<Engine::UI::Font> font, Engine::Color textColor,
                          Engine::Color blurColor, float scale, Engine::Vector3 startPosition, Engine::Vector3 velocity,
                          bool leftSide, RemoveAction removeAction) {
    if (Engine::UI::Text* text = _text.Get()) {
        text->SetFont(std::move(font));
        text->SetText(damage);
        text->SetColor(textColor);
    }
    if (Engine::UI::Image* blur = _blur.Get())
        blur->SetColor(blurColor);
    // A scale of 0.4 gives 1.4 times the normal size.
    transform().SetLocalScale(Engine::Vector3::one() * (1.0f + scale));
    Start(startPosition, velocity, std::move(removeAction));
    if (Engine::Transform* sideEffect = _sideEffect.Get()) {
        // Placed and turned before it is switched on, so it does not show at the last hit's spot.
        sideEffect->SetPosition(startPosition);
        sideEffect->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, leftSide ? 0.0f : 180.0f));
        sideEffect->sceneObject().SetActive(true);
        for (Engine::Render::ParticleSystem* particles :
             sideEffect->sceneObject().GetComponentsInChildren<Engine::Render::ParticleSystem>())
            particles->Play();
    }
}

void DamageFly::SetText(Engine::Color textColor, Engine::Color blurColor, const std::string& text,
                        Engine::Vector3 startPosition, Engine::Vector3 velocity, RemoveAction removeAction) {
    if (Engine::UI::Text* label = _text.Get()) {
        // A reused label would otherwise keep the font and size of the number it showed last.
        label->SetFont(_ownFont);
        label->SetText(text);
        label->SetColor(textColor);
    }
    transform().SetLocalScale(Engine::Vector3::one());
    if (Engine::UI::Image* blur = _blur.Get()) {
        blur->SetColor(blurColor);
        if (auto* rect = blur->sceneObject().GetComponent<Engine::UI::RectTransform>())
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    Start(startPosition, velocity, std::move(removeAction));
}

void DamageFly::Start(Engine::Vector3 startPosition, Engine::Vector3 velocity, RemoveAction removeAction) {
    PlaceAt(startPosition);
    _work = true;
    // Drawn before the countdown and the mover take it, so both run on the same lifetime.
    DrawTimelife();
    _time = _timelife;
    _removeAction = std::move(removeAction);
    if (Game::Effects::DamageFly::DamageFlyGame* mover = _gameDamageFly.Get())
        mover->SetInfo(_timelife, startPosition, velocity);
}

void DamageFly::Update() {
    if (!_work)
        return;
    _time -= static_cast<float>(Engine::Time::deltaTime());
    // With a lifetime of 4 and 1 left, the curve is read at 0.75.
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get())
        group->SetAlpha(_alphaCurve.Evaluate(_timelife > 0.0f ? 1.0f - _time / _timelife : 1.0f));
    Game::Effects::DamageFly::DamageFlyGame* mover = _gameDamageFly.Get();
    if (mover)
        PlaceAt(mover->transform().position());
    // Exactly zero left still counts as alive; the life ends on the first frame below it.
    if (_time >= 0.0f)
        return;
    if (mover)
        mover->sceneObject().SetActive(false);
    // The work flag is cleared and the action moved to a local first, so the action may start this
    // label again without its new state being overwritten.
    _work = false;
    if (RemoveAction remove = std::move(_removeAction))
        remove(this);
}

void DamageFly::DrawTimelife() {
    Runtime::Random& random = _random ? *_random : Runtime::Random::Shared();
    _timelife = random.Range(_minTimelife, _maxTimelife);
}

void DamageFly::PlaceAt(Engine::Vector3 world) {
    // Looks again when no camera was found before; without one the label stays where it is.
    if (!_camera.Get())
        _camera = Engine::Render::Camera::main();
    if (Engine::Render::Camera* camera = _camera.Get())
        transform().SetPosition(camera->WorldToScreenPoint(world));
}

} // namespace UI::Effects
