/*
 * Runs one panel from StartStep to End. StartStep shows it, flips the authored switches, rebuilds
 * the sequences, takes the pause and the input block, then plays the start sequence and leaves a
 * coroutine to begin the idle ones. FinishStep ends at once or plays the end sequence and lets
 * another coroutine call End. End hides the panel and invokes the finish action. Waits and
 * sequences run on real time, so the pause taken here does not stall them.
 */
#include "game/tutorial/TutorialStepView.h"

#include "game/presentation/GUIController.h"
#include "game/presentation/IEnemyBattleInfoView.h"
#include "game/shared/IEnemyProfileInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "ui/framework/GamePause.h"

namespace UI::Tutorial {
namespace {

void SetActive(const std::vector<Engine::ObjectRef<Engine::Transform>>& transforms, bool active) {
    for (const Engine::ObjectRef<Engine::Transform>& reference : transforms)
        if (Engine::Transform* transform = reference.Get())
            transform->sceneObject().SetActive(active);
}

// Delay included: the sequence's whole run.
double Length(const Engine::Tween::Sequence& sequence) {
    return sequence.duration(true) + sequence.delay();
}

Engine::Transform* ProfilePart(const Game::Units::Enemies::IEnemyProfileInfo& profile, TutorialTargetPart part) {
    switch (part) {
    case TutorialTargetPart::Up:
        return profile.GetProfileUpTransform();
    case TutorialTargetPart::Middle:
        return profile.GetProfileMiddleTransform();
    case TutorialTargetPart::Down:
        return profile.GetProfileDownTransform();
    }
    // Reached by a value outside the three parts; PlaceTarget then leaves the mask where it
    // stands.
    return nullptr;
}

} // namespace

void TutorialStepView::SetGUIController(GUIController* guiController) {
    _guiController = guiController;
}

void TutorialStepView::StartStep() {
    _isStarted = true;
    sceneObject().SetActive(true);
    // Before BuildSequences, so that the switches are already set when the animations are
    // gathered.
    ApplyStartSwitches();
    BuildSequences();
    // At most one level: a view started again while showing still gives back one.
    if (_setPause && !_pauseEntered) {
        GamePause::EnablePause(true);
        _pauseEntered = true;
    }
    GUIController* gui = _guiController.Get();
    if (gui && BlocksInput())
        gui->EnableInput(true, _blockJoystickType);

    if (_startSequence.IsActive()) {
        _startSequence.Play();
        // A start tween with delay 0.5 and duration 1 makes this wait 1.5 s.
        StartCoroutine(PlayIdleAfter(Length(_startSequence)));
    } else if (_idleSequence.IsActive()) {
        _idleSequence.Play();
    }
    PlaceTarget();
    if (gui)
        gui->EnableTutorialMode(true);
}

void TutorialStepView::FinishStep(bool force) {
    // A hidden view has no end to play, and its waits could not run.
    if (force || !_endSequence.IsActive() || !sceneObject().activeInHierarchy()) {
        End();
        return;
    }
    // The idle animations are put back to their beginning and held, or they would go on playing
    // along with the end sequence.
    for (Sequence* looping : {&_idleSequence, &_idleOnceSequence}) {
        looping->Rewind(true);
        looping->Pause();
    }
    _endSequence.Play();
    StartCoroutine(EndAfter(Length(_endSequence)));
}

void TutorialStepView::BuildSequences() {
    Engine::Transform* root = _animTransform.Get();
    if (!root)
        return;
    // Clears the previous start's tweens: Add appends to an active sequence, so without this a
    // second start would pile new tweens onto old ones.
    for (Sequence* sequence : {&_startSequence, &_idleSequence, &_idleOnceSequence, &_endSequence}) {
        sequence->Kill();
        *sequence = Sequence();
    }
    for (Engine::Tween::TweenAnimation* animation :
         root->sceneObject().GetComponentsInChildren<Engine::Tween::TweenAnimation>()) {
        const std::string& id = animation->id();
        if (id == _startState) {
            // Puts the animated object at its first frame before the panel is seen, rather than
            // where an earlier run left it.
            animation->Rewind();
            Add(_startSequence, *animation);
        } else if (id == _idleState) {
            Add(_idleSequence, *animation);
        } else if (id == _idleOnceState) {
            Add(_idleOnceSequence, *animation);
        } else if (id == _endState) {
            Add(_endSequence, *animation);
        }
    }
    // Looped only once all its tweens are in, so the loop covers the whole sequence.
    if (_idleSequence.IsActive())
        _idleSequence.SetLoops(-1);
}

void TutorialStepView::Add(Sequence& sequence, Engine::Tween::TweenAnimation& animation) {
    // Created at the first match: an id without animations leaves its sequence inactive, which
    // StartStep and FinishStep test to pass over that phase.
    if (!sequence.IsActive())
        sequence = Sequence::Create();
    Engine::Tween::Handle tween = animation.CreateTween();
    // The tween's delay becomes its place in the sequence.
    const double delay = tween.delay();
    // Left in place, the delay would count twice: a tween delayed by 0.5 would be inserted at 0.5
    // and begin at 1.0.
    tween.SetDelay(0.0);
    sequence.Insert(delay, tween);
    // Held until StartStep, PlayIdle or FinishStep plays it.
    sequence.Pause();
    sequence.SetUpdate(true);
}

void TutorialStepView::ApplyStartSwitches() {
    // Disabling comes first, so a transform in both lists ends up enabled.
    SetActive(_startDisableTransforms, false);
    SetActive(_startEnableTransforms, true);
}

bool TutorialStepView::BlocksInput() const {
    return _blockControl || _blockJoystickType != JoystickBlockType::NONE;
}

// Runs once per start: the mask does not follow the enemy or the camera afterwards. Without a
// profile, part or camera it keeps its position, but its button is still bound.
void TutorialStepView::PlaceTarget() {
    GUIController* gui = _guiController.Get();
    Engine::Transform* mask = _targetMask.Get();
    if (!gui || !mask || _tutorialTargetType == Game::Units::Enemies::TutorialTargetType::None)
        return;
    IEnemyBattleInfoView* enemyView = gui->GetEnemyBattleInfoViewByTutorialTargetType(_tutorialTargetType);
    if (!enemyView)
        return;
    if (Game::Units::Enemies::IEnemyProfileInfo* profile = enemyView->GetEnemyProfileInfo()) {
        Engine::Transform* part = ProfilePart(*profile, _tutorialTargetPart);
        Engine::Render::Camera* camera = Engine::Render::Camera::main();
        if (part && camera)
            mask->SetPosition(camera->WorldToScreenPoint(part->position()));
    }
    if (auto* button = mask->sceneObject().GetComponent<Engine::UI::Button>()) {
        // A repeated start would otherwise stack listeners and throw several bombs per tap.
        // Listeners added elsewhere go too.
        button->onClick().RemoveAllListeners();
        // Holds a reference resolved at the tap, since the enemy's view may be gone by then.
        button->onClick().AddListener([view = Engine::ObjectRef<IEnemyBattleInfoView>(enemyView)] {
            if (IEnemyBattleInfoView* live = view.Get())
                live->OnUseBomb();
        });
    }
}

void TutorialStepView::PlayIdle() {
    _idleSequence.Play();
    _idleOnceSequence.Play();
}

void TutorialStepView::End() {
    // Drops waits still pending, so that a forced end is not followed by a late idle start or a
    // second End.
    StopAllCoroutines();
    // A view that is already hidden still applies its start switches and reports its end, so
    // skipping a step that was never shown leaves those objects as showing it would.
    if (!sceneObject().activeSelf()) {
        ApplyStartSwitches();
        if (_finishStepAction)
            _finishStepAction();
        return;
    }
    if (_pauseEntered) {
        _pauseEntered = false;
        GamePause::EnablePause(false);
    }
    GUIController* gui = _guiController.Get();
    if (gui && BlocksInput())
        gui->EnableInput(true, JoystickBlockType::NONE);
    sceneObject().SetActive(false);
    if (_finishStepAction)
        _finishStepAction();
    // Resolved again because the finish action may have removed the controller. IsStarted stays
    // true until after this call.
    if (GUIController* live = _guiController.Get())
        live->EnableTutorialMode(false);
    _isStarted = false;
}

Engine::Routine TutorialStepView::PlayIdleAfter(double seconds) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    PlayIdle();
}

Engine::Routine TutorialStepView::EndAfter(double seconds) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    End();
}

} // namespace UI::Tutorial
