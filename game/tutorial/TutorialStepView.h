#pragma once

#include "data/models/TutorialStepType.h"
#include "game/shared/JoystickBlockType.h"
#include "game/shared/TutorialTargetType.h"
#include "game/tutorial/ITutorialStepView.h"
#include "game/tutorial/TutorialTargetPart.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenAnimation.h"

#include <string>
#include <vector>

namespace UI {
class GUIController;
}

namespace UI::Tutorial {

// The panel of one tutorial step: animates in, loops while the step runs and animates out, on real time so it
// plays while the game is paused. The animations are the tween-animation components under `_animTransform`,
// gathered by id into four sequences at every start. While it shows it may hold one level of the game pause, block
// joystick directions and place a highlight over the targeted enemy whose tap throws the bomb at it. Once ended it
// invokes its finish action, which is when the step is recorded.
class TutorialStepView : public Engine::Component, public ITutorialStepView {
public:
    bool IsStarted() const { return _isStarted; }
    void SetFinishStepAction(Runtime::Delegate<void()> finishStepAction) override {
        _finishStepAction = std::move(finishStepAction);
    }
    void SetGUIController(GUIController* guiController);
    ::Metagame::TutorialStepType GetStepType() const { return _tutorialStepType; }

    void StartStep() override;
    void FinishStep(bool force) override;
    // Ends at once.
    void ResetStep() { End(); }

    HALVO_FIELDS(TutorialStepView, HALVO_FIELD(_startState, "_startState"), HALVO_FIELD(_idleState, "_idleState"),
                 HALVO_FIELD(_idleOnceState, "_idleOnceState"), HALVO_FIELD(_endState, "_endState"),
                 HALVO_FIELD(_tutorialStepType, "_tutorialStepType"), HALVO_FIELD(_animTransform, "_animTransform"),
                 HALVO_FIELD(_startDisableTransforms, "_startDisableTransforms"),
                 HALVO_FIELD(_startEnableTransforms, "_startEnableTransforms"),
                 HALVO_FIELD(_startTweenAnimations, "_startTweenAnimations"),
                 HALVO_FIELD(_idleTweenAnimations, "_idleTweenAnimations"),
                 HALVO_FIELD(_endTweenAnimations, "_endTweenAnimations"), HALVO_FIELD(_setPause, "_setPause"),
                 HALVO_FIELD(_blockControl, "_blockControl"), HALVO_FIELD(_blockJoystickType, "_blockJoystickType"),
                 HALVO_FIELD(_tutorialTargetType, "_tutorialTargetType"),
                 HALVO_FIELD(_tutorialTargetPart, "_tutorialTargetPart"), HALVO_FIELD(_targetMask, "_targetMask"),
                 HALVO_FIELD(_guiController, "_guiController"))

    // Authored with the scene.
    std::string _startState = "Start";
    std::string _idleState = "Idle";
    std::string _idleOnceState = "IdleOnce";
    std::string _endState = "End";
    ::Metagame::TutorialStepType _tutorialStepType = ::Metagame::TutorialStepType::Unknown;
    // Without it the panel shows and ends without animation.
    Engine::ObjectRef<Engine::Transform> _animTransform;
    std::vector<Engine::ObjectRef<Engine::Transform>> _startDisableTransforms;
    std::vector<Engine::ObjectRef<Engine::Transform>> _startEnableTransforms;
    // Authored lists the sequences do not use: they are gathered by id.
    std::vector<Engine::ObjectRef<Engine::Tween::TweenAnimation>> _startTweenAnimations;
    std::vector<Engine::ObjectRef<Engine::Tween::TweenAnimation>> _idleTweenAnimations;
    std::vector<Engine::ObjectRef<Engine::Tween::TweenAnimation>> _endTweenAnimations;
    bool _setPause = false;
    bool _blockControl = false;
    JoystickBlockType _blockJoystickType = JoystickBlockType::NONE;
    Game::Units::Enemies::TutorialTargetType _tutorialTargetType = Game::Units::Enemies::TutorialTargetType::None;
    TutorialTargetPart _tutorialTargetPart = TutorialTargetPart::Middle;
    // The highlight over the enemy; its button, when it has one, throws the bomb.
    Engine::ObjectRef<Engine::Transform> _targetMask;
    Engine::ObjectRef<GUIController> _guiController;

private:
    using Sequence = Engine::Tween::Sequence;

    void BuildSequences();
    void Add(Sequence& sequence, Engine::Tween::TweenAnimation& animation);
    void ApplyStartSwitches();
    bool BlocksInput() const;
    void PlaceTarget();
    void PlayIdle();
    void End();
    Engine::Routine PlayIdleAfter(double seconds);
    Engine::Routine EndAfter(double seconds);

    bool _isStarted = false;
    // Whether this view holds a level of the game pause: it gives back only the level it took.
    bool _pauseEntered = false;
    Sequence _startSequence;
    Sequence _idleSequence;
    Sequence _idleOnceSequence;
    Sequence _endSequence;
    Runtime::Delegate<void()> _finishStepAction;
};

} // namespace UI::Tutorial
