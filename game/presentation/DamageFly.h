#pragma once

#include "game/presentation/DamageFlyGame.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Record.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace UI::Effects {

// A pooled damage number or message on the HUD canvas. It follows its own copy of a world mover on screen,
// fades along its alpha curve over its lifetime (game time) and then hands itself to its remove action.
class DamageFly : public Engine::Component {
public:
    using RemoveAction = Runtime::Delegate<void(DamageFly*)>;

    // Replaced by this label's own copies when it is created.
    Engine::ObjectRef<Game::Effects::DamageFly::DamageFlyGame> _gameDamageFly;
    Engine::ObjectRef<Engine::Transform> _sideEffect;
    Engine::ObjectRef<Engine::UI::Text> _text;
    Engine::ObjectRef<Engine::UI::Image> _blur;
    float _minTimelife = 4.0f;
    float _maxTimelife = 4.0f;
    Engine::AnimationCurve _alphaCurve;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroup;

    HALVO_FIELDS(DamageFly, HALVO_FIELD(_gameDamageFly, "_gameDamageFly"), HALVO_FIELD(_sideEffect, "_sideEffect"),
                 HALVO_FIELD(_text, "_text"), HALVO_FIELD(_blur, "_blur"), HALVO_FIELD(_work, "_work"),
                 HALVO_FIELD(_minTimelife, "_minTimelife"), HALVO_FIELD(_maxTimelife, "_maxTimelife"),
                 HALVO_FIELD(_alphaCurve, "_alphaCurve"), HALVO_FIELD(_timelife, "_timelife"),
                 HALVO_FIELD(_time, "_time"), HALVO_FIELD(_canvasGroup, "_canvasGroup"),
                 HALVO_FIELD(_camera, "_camera"))

    // A number: its font and size (local scale 1 + scale), and the side effect turned to its side.
    void SetDamage(const std::string& damage, std::shared_ptr<Engine::UI::Font> font, Engine::Color textColor,
                   Engine::Color blurColor, float scale, Engine::Vector3 startPosition, Engine::Vector3 velocity,
                   bool leftSide, RemoveAction removeAction);
    // A message, in the label's own font at scale 1 whatever number it showed before; no side effect.
    void SetText(Engine::Color textColor, Engine::Color blurColor, const std::string& text,
                 Engine::Vector3 startPosition, Engine::Vector3 velocity, RemoveAction removeAction);

    bool isWorking() const { return _work; }
    float timelife() const { return _timelife; }
    // The generator of the lifetimes; Runtime::Random::Shared() unless set. Must outlive the label.
    void SetRandom(Runtime::Random& random) { _random = &random; }

protected:
    // The engine's Start stays reachable beside the label's own.
    using Engine::Component::Start;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Start(Engine::Vector3 startPosition, Engine::Vector3 velocity, RemoveAction removeAction);
    void DrawTimelife();
    void PlaceAt(Engine::Vector3 world);

    bool _work = false;
    float _timelife = 0.0f;
    float _time = 0.0f;
    RemoveAction _removeAction;
    // The main camera unless set.
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    // The text's font as the template gave it, for messages.
    std::shared_ptr<Engine::UI::Font> _ownFont;
    Runtime::Random* _random = nullptr;
};

} // namespace UI::Effects
