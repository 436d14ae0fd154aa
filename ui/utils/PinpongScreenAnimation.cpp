/*
 * Runs two chained slides on one element, out by its own width and back, with the caller's action
 * between them. Start records the resting x that both slides are measured from, so it has to run
 * before Play.
 */
#include "ui/utils/PinpongScreenAnimation.h"

#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

#include <utility>

namespace UI::Utils {

void PinpongScreenAnimation::Start() {
    if (auto* element = _elementFirst.Get())
        _posX = element->transform().localPosition().x;
}

void PinpongScreenAnimation::SetBlocked(bool blocked) {
    if (auto* blocker = _animationBlocker.Get())
        blocker->SetEnabled(blocked);
}

void PinpongScreenAnimation::Play(std::function<void()> event) {
    auto* element = _elementFirst.Get();
    if (!element) {
        Runtime::Log::Error("PinpongScreenAnimation " + name() + ": no element; set it in the editor");
        return;
    }
    SetBlocked(true);
    Engine::ObjectRef<PinpongScreenAnimation> self(this);
    // The target is counted from the recorded x, not the current one: with _posX 0 and a width of
    // 1080 it goes to 1080 and then back to 0.
    Engine::Tween::LocalMoveX(element->transform(), _posX + element->rect().width, _switchTime)
        .SetEase(Engine::Tween::Ease::Linear)
        .OnComplete([self, event = std::move(event)] {
            if (event)
                event();
            // Resolved only after the event has run, because the event may destroy this component
            // or its element.
            auto* animation = self.Get();
            auto* back = animation ? animation->_elementFirst.Get() : nullptr;
            if (!back)
                return;
            Engine::Tween::LocalMoveX(back->transform(), animation->_posX, animation->_switchTime)
                .SetEase(Engine::Tween::Ease::Linear)
                .OnComplete([self] {
                    if (auto* done = self.Get())
                        done->SetBlocked(false);
                });
        });
}

} // namespace UI::Utils
