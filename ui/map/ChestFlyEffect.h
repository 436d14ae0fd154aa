#pragma once

#include "ui/metagame/IChestFlyEffect.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace UI::Map {

class CameraScroller;

// Flies the chest icon from the treasury on the map to the HUD button when the treasury leaves the screen on the
// left, and back when it comes into view; a new flight reverses an unfinished one from where the icon is.
class ChestFlyEffect : public Engine::Component, public UI::Metagame::IChestFlyEffect {
public:
    // Takes a CameraScroller; anything else leaves the effect idle.
    void Init(Engine::Component* cameraScroller) override;

    bool buttonToTreasury() const { return _buttonToTreasury; }
    void SetChest(Engine::UI::Image* chest) { _chest = chest; }
    void SetTimes(float fadeTime, float flyTime) {
        _fadeTime = fadeTime;
        _flyTime = flyTime;
    }
    void SetEnds(Engine::Transform* closeButton, Engine::Transform* treasury, Engine::UI::CanvasGroup* closeButtonGroup,
                 Engine::UI::CanvasGroup* treasuryGroup);

    HALVO_FIELDS(ChestFlyEffect, HALVO_FIELD(_chest, "_chest"), HALVO_FIELD(_fadeTime, "_fadeTime"),
                 HALVO_FIELD(_flyTime, "_flyTime"), HALVO_FIELD(_closeButton, "_closeButton"),
                 HALVO_FIELD(_treasury, "_treasury"), HALVO_FIELD(_closeButtonCanvasGroup, "_closeButtonCanvasGroup"),
                 HALVO_FIELD(_treasuryCanvasGroup, "_treasuryCanvasGroup"))

protected:
    void Update() override;

private:
    void StartFly(Engine::Transform* from, Engine::Transform* to, Engine::UI::CanvasGroup* fromCG,
                  Engine::UI::CanvasGroup* toCG);
    Engine::Routine FlyTreasuryIcon(Engine::ObjectRef<Engine::UI::Image> objectFly, Engine::Vector3 from,
                                    Engine::ObjectRef<Engine::Transform> to,
                                    Engine::ObjectRef<Engine::UI::CanvasGroup> fromCG,
                                    Engine::ObjectRef<Engine::UI::CanvasGroup> toCG, float flyTime);

    Engine::ObjectRef<Engine::UI::Image> _chest;
    float _fadeTime = 0.1f;
    float _flyTime = 0.5f;
    Engine::ObjectRef<Engine::Transform> _closeButton;
    Engine::ObjectRef<Engine::Transform> _treasury;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _closeButtonCanvasGroup;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _treasuryCanvasGroup;
    Engine::ObjectRef<CameraScroller> _cameraScroller;
    bool _buttonToTreasury = true;
    float _currentTime = 0.0f;
    Engine::Coroutine _flyCoroutine;
    Engine::ObjectRef<Engine::Transform> _parent;
};

} // namespace UI::Map
