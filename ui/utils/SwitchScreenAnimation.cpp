/*
 * Slides two panels side by side so that one is in view. With `turn` set the first rests at 0 and
 * the second one width to the right; otherwise the first goes one width to the left and the second
 * to 0. Start looks up the panels' windows, so it must run before a switch can open or close them.
 */
#include "ui/utils/SwitchScreenAnimation.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

namespace UI::Utils {

using UI::Metagame::Windows::MainWindow::BaseWindow;

void SwitchScreenAnimation::Start() {
    if (auto* first = _elementFirst.Get())
        _firstBaseWindow = first->sceneObject().GetComponent<BaseWindow>();
    if (auto* second = _elementSecond.Get())
        _secondBaseWindow = second->sceneObject().GetComponent<BaseWindow>();
}

// Has to pass before the panel references are dereferenced.
bool SwitchScreenAnimation::HasElements() const {
    if (_elementFirst && _elementSecond)
        return true;
    Runtime::Log::Error("SwitchScreenAnimation " + name() + ": a panel is missing; set both in the editor");
    return false;
}

void SwitchScreenAnimation::Switch(bool turn) {
    if (!HasElements())
        return;
    // Opened before the slide so that its content shows while it moves in; a panel without a
    // window still slides.
    if (auto* shown = (turn ? _firstBaseWindow : _secondBaseWindow).Get())
        shown->Open();
    auto& first = *_elementFirst.Get();
    auto& second = *_elementSecond.Get();
    Engine::Tween::LocalMoveX(first.transform(), turn ? 0.0f : -first.rect().width, _switchTime)
        .SetEase(Engine::Tween::Ease::Linear);
    Engine::Tween::LocalMoveX(second.transform(), turn ? second.rect().width : 0.0f, _switchTime)
        .SetEase(Engine::Tween::Ease::Linear);
    if (auto* sound = _audioSourceWrapper.Get())
        sound->Play();
    // Drops the close still pending from an earlier switch. Without this, Switch(true) followed
    // quickly by Switch(false) would let the first routine close the second window just after it
    // was reopened.
    StopAllCoroutines();
    StartCoroutine(CloseAfterSwitch(turn));
}

Engine::Routine SwitchScreenAnimation::CloseAfterSwitch(bool turn) {
    co_await Engine::WaitForSeconds{_switchTime};
    if (auto* hidden = (turn ? _secondBaseWindow : _firstBaseWindow).Get())
        hidden->Close();
}

// Puts the panels straight at the end positions of Switch, with no slide or sound.
void SwitchScreenAnimation::SetSwitch(bool turn) {
    if (!HasElements())
        return;
    if (auto* shown = (turn ? _firstBaseWindow : _secondBaseWindow).Get())
        shown->Open();
    auto& first = *_elementFirst.Get();
    auto& second = *_elementSecond.Get();
    const Engine::Vector3 at = first.transform().localPosition();
    first.transform().SetLocalPosition({turn ? 0.0f : -first.rect().width, at.y, at.z});
    second.transform().SetLocalPosition({turn ? second.rect().width : 0.0f, at.y, at.z});
}

} // namespace UI::Utils
