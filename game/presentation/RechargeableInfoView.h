#pragma once

#include "game/presentation/IRechargeableInfoView.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace UI {

// The bars over a rechargeable trap: the hit bar runs down while the trap strikes, the charge bar fills while it
// recharges, each faded in and out around its phase. Follows the trap (turned with it) each frame after all
// updates; timings are on game time.
class RechargeableInfoView : public Engine::Component, public IRechargeableInfoView {
public:
    // None is ignored.
    void SetController(Game::Traps::IRechargeableInfo* info) override;

    HALVO_FIELDS(RechargeableInfoView, HALVO_FIELD(_sliderHit, "_sliderHit"),
                 HALVO_FIELD(_sliderCharge, "_sliderCharge"), HALVO_FIELD(_fadeTime, "_fadeTime"),
                 HALVO_FIELD(_camera, "_camera"))

protected:
    void LateUpdate() override;

private:
    void OnActionChanged(Game::Traps::RechareableActionType type);
    // Ends the running bar and fades at once.
    void CompleteTweens();
    static void SetValue(Engine::UI::Slider* slider, float value);
    static void SetAlpha(Engine::UI::CanvasGroup* group, float alpha);

    Game::Traps::IRechargeableInfo* _info = nullptr;
    Engine::ObjectRef<Engine::UI::Slider> _sliderHit;
    Engine::ObjectRef<Engine::UI::Slider> _sliderCharge;
    float _fadeTime = 0.2f;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroupHit;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroupCharge;
    Game::Traps::RechareableActionType _lastActionType = Game::Traps::RechareableActionType::Unknown;
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    Engine::Tween::Handle _valueAnim;
    Engine::Tween::Handle _fadeCharge;
    Engine::Tween::Handle _fadeHit;
};

} // namespace UI
