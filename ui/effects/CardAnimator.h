#pragma once

#include "ui/metagame/IAudioSourceWrapper.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace UI::Effects {

// The two-part flip of an item card: the start tweens, then the end tweens, authored as tween animations on the
// animator object and told apart by their ids. The enclosing list is kept from scrolling while a flip runs.
class CardAnimator : public Engine::Component {
public:
    // Plays the card's sound, then flips once `func` (when set) answers false; `scrollBlocker` (when set) is told
    // true now and false when the flip ends.
    void StartAnimation(std::function<bool()> func, std::function<void(bool)> scrollBlocker);
    // Ends a running flip: both halves go back to their start and the flip ends at its next frame.
    void ForceSkip();

    // Editor values, read when the component starts.
    void SetAnimator(Engine::Transform* animator) { _animator = animator; }
    void SetAnimIds(std::string startAnimID, std::string endAnimID) {
        _startAnimID = std::move(startAnimID);
        _endAnimID = std::move(endAnimID);
    }

    HALVO_FIELDS(CardAnimator, HALVO_FIELD(_animator, "_animator"), HALVO_FIELD(_startAnimID, "_startAnimID"),
                 HALVO_FIELD(_endAnimID, "_endAnimID"), HALVO_FIELD(_audioSourceWrapper, "_audioSourceWrapper"),
                 HALVO_FIELD(_animPlay, "_animPlay"))

protected:
    void Start() override;

private:
    Engine::Routine Flip(std::function<bool()> func);
    void EndFlip();

    Engine::ObjectRef<Engine::Transform> _animator;
    std::string _startAnimID;
    std::string _endAnimID;
    std::vector<Engine::Tween::Handle> _startTweens;
    std::vector<Engine::Tween::Handle> _endTweens;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::IAudioSourceWrapper> _audioSourceWrapper;
    std::function<void(bool)> _scrollBlocker;
    bool _animPlay = false;
};

} // namespace UI::Effects
