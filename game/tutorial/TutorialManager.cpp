/*
 * Keeps the scene's steps in line with the completed list in the player's progress. Init trims
 * that list and arms the steps still to do, giving each one callbacks that lead back to StartStep
 * and FinishStep. FinishStep adds to the list and decides whether the whole tutorial is complete,
 * after which Update ends the steps. The progress must be set before Init, which does nothing
 * without it, whereas Update treats a missing progress like a completed tutorial.
 */
#include "game/tutorial/TutorialManager.h"

#include "data/models/GameProgressModel.h"
#include "data/root/TarvexAnalyticsHelper.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace Game::Tutorial {
namespace {

using Metagame::TutorialStepType;

bool Contains(const std::vector<TutorialStepType>& types, TutorialStepType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Calls `operation` on the manager while it exists; steps and triggers may outlive it.
template <class Operation> Runtime::Delegate<void()> OnManager(TutorialManager* manager, Operation operation) {
    return [self = Engine::ObjectRef<TutorialManager>(manager), operation] {
        if (TutorialManager* found = self.Get())
            operation(*found);
    };
}

} // namespace

void TutorialManager::SetGameProgressModel(Metagame::GameProgressModel* gameProgressModel) {
    SetGameProgress(gameProgressModel);
    Init();
}

void TutorialManager::Init() {
    // A completed tutorial leaves before the list is touched, so the clear steps stay recorded and
    // nothing is armed.
    if (!_gameProgressModel || _gameProgressModel->TutorialCompleted)
        return;
    // Its own start hides every step view.
    if (auto* view = dynamic_cast<Engine::Component*>(_tutorialView.Get()); view && !view->sceneObject().activeSelf())
        view->sceneObject().SetActive(true);
    std::vector<TutorialStepType>& completed = _gameProgressModel->TutorialStepsCompleted;
    // This has to come before the group test, because removing a clear step can break a group.
    // With A, B and C recorded, A a clear step and A, B a group, the list shrinks to B, C and then
    // to C, so A and B are both done again.
    std::erase_if(completed, [this](TutorialStepType type) { return Contains(_tutorialClearSteps, type); });
    // A group is done again as a whole when any of its steps is missing.
    for (const TutorialStepGroup& group : _tutorialStepGroups) {
        // An empty group counts as whole and removes nothing.
        const bool whole = std::all_of(group.TutorialSteps.begin(), group.TutorialSteps.end(),
                                       [&](TutorialStepType type) { return Contains(completed, type); });
        if (!whole)
            std::erase_if(completed, [&](TutorialStepType type) { return Contains(group.TutorialSteps, type); });
    }

    if (!_tutorialModel && !_tutorialSteps.empty())
        Runtime::Log::Error("Tutorial manager '" + name() + "' has no tutorial model: none of its " +
                            std::to_string(_tutorialSteps.size()) + " steps is armed");
    bool armed = false;
    for (const Engine::ObjectRef<TutorialStep>& reference : _tutorialSteps) {
        TutorialStep* step = reference.Get();
        if (!step)
            continue;
        const TutorialStepModel* entry = FindModelEntry(step->GetStepType());
        if (!entry || Contains(completed, entry->StepType))
            continue;
        // Each callback holds its own copy of the entry, because it runs long after this loop and
        // must not depend on a pointer into the model's vector.
        step->Init(OnManager(this, [model = *entry](TutorialManager& manager) { manager.StartStep(model); }),
                   OnManager(this, [model = *entry](TutorialManager& manager) { manager.FinishStep(model); }));
        armed = true;
    }
    // With nothing armed there is nothing to skip, so the triggers get no action.
    if (!armed)
        return;
    for (const SkipTriggers& skip : _skipTriggers)
        if (TutorialTrigger* trigger = skip.TutorialTrigger.Get())
            trigger->SetAction(
                OnManager(this, [type = skip.StepType](TutorialManager& manager) { manager.SkipStep(type); }));
}

bool TutorialManager::IsTutorialFinished() const {
    if (_tutorialFinishedInfos.empty())
        return true;
    if (!_gameProgressModel || _gameProgressModel->StorylineFinishedMissions.empty())
        return false;
    const std::string& lastMission = _gameProgressModel->StorylineFinishedMissions.back();
    const auto rule = std::find_if(_tutorialFinishedInfos.begin(), _tutorialFinishedInfos.end(),
                                   [&](const TutorialFinishedInfo& info) { return info.MissionID == lastMission; });
    // A last mission that no rule names counts as finished. With a single rule for M2, a last
    // mission of M3 gives true, while M2 gives true only once the rule's StepType is recorded.
    return rule == _tutorialFinishedInfos.end() || IsRecorded(rule->StepType);
}

bool TutorialManager::IsStepFinished(TutorialStepType step) const {
    return IsRecorded(step);
}

void TutorialManager::ResetTutorial() {
    if (!_gameProgressModel)
        return;
    _gameProgressModel->TutorialStepsCompleted.clear();
    // The flag must go along with the list, or Update would keep ending the steps that the next
    // Init arms.
    _gameProgressModel->TutorialCompleted = false;
}

void TutorialManager::SetShowStepType(std::vector<TutorialStepType> tutorialStepTypes, std::string itemID) {
    _needShowStepTypes = std::move(tutorialStepTypes);
    _itemID = std::move(itemID);
    for (TutorialStepType type : *_needShowStepTypes)
        if (TutorialStep* step = FindStep(type))
            step->Reinit();
}

bool TutorialManager::CheckShowStepType(TutorialStepType tutorialStepType) {
    if (!_needShowStepTypes || !Contains(*_needShowStepTypes, tutorialStepType))
        return false;
    // Empties the types but leaves the item id, so GetItemID still answers after the request is
    // consumed.
    _needShowStepTypes->clear();
    return true;
}

// Records nothing: a step broken off before its end is still missing from the list, and the next
// Init can arm it again.
void TutorialManager::StartStep(const TutorialStepModel& tutorialStepModel) {
    Data::TarvexAnalyticsHelper::SendStartStepTutorialToAnalytics(tutorialStepModel.StepType);
}

void TutorialManager::FinishStep(const TutorialStepModel& tutorialStepModel) {
    if (!_gameProgressModel)
        return;
    // Earlier steps are recorded first, so they stand before this one in the list and already
    // count in the completion test below.
    FixFinishedStep(tutorialStepModel);
    std::vector<TutorialStepType>& completed = _gameProgressModel->TutorialStepsCompleted;
    if (!Contains(completed, tutorialStepModel.StepType))
        completed.push_back(tutorialStepModel.StepType);
    // By the types, not the counts: a recorded type the model no longer lists must not stand in for a missing one.
    if (AllModelStepsRecorded())
        _gameProgressModel->TutorialCompleted = true;
    Data::TarvexAnalyticsHelper::SendEndStepTutorialToAnalytics(tutorialStepModel.StepType);
}

// Recurses through FinishStep, one step back at a time. With the model A, B, C, D, the last fixed
// step D and just A recorded, finishing D calls FinishStep for C, which calls it for B; A stops
// the walk, and the list grows to A, B, C, D. The steps filled in this way send their end event
// too.
void TutorialManager::FixFinishedStep(const TutorialStepModel& tutorialStepModel) {
    const TutorialModel* model = _tutorialModel.Get();
    if (!model)
        return;
    const auto indexOf = [&](TutorialStepType type) -> std::ptrdiff_t {
        const auto& steps = model->TutorialSteps;
        const auto found = std::find_if(steps.begin(), steps.end(),
                                        [type](const TutorialStepModel& entry) { return entry.StepType == type; });
        return found == steps.end() ? -1 : std::distance(steps.begin(), found);
    };
    const std::ptrdiff_t index = indexOf(tutorialStepModel.StepType);
    const std::ptrdiff_t lastFixed = indexOf(_lastFixedStep);
    // Index 0 has no predecessor and -1 means the model doesn't list the type. A step beyond the
    // last fixed one is left alone too, since it may be done out of order.
    if (index < 1 || lastFixed < 1 || index > lastFixed)
        return;
    const TutorialStepModel& previous = model->TutorialSteps[static_cast<std::size_t>(index - 1)];
    if (!IsRecorded(previous.StepType))
        FinishStep(previous);
}

void TutorialManager::Update() {
    if (_gameProgressModel && !_gameProgressModel->TutorialCompleted)
        return;
    // Repeating this every frame is harmless for a step that has ended, because its FinishStep
    // returns early while it is disabled.
    for (const Engine::ObjectRef<TutorialStep>& reference : _tutorialSteps)
        if (TutorialStep* step = reference.Get())
            step->FinishStep(true);
}

void TutorialManager::SkipStep(TutorialStepType stepType) {
    if (TutorialStep* step = FindStep(stepType))
        step->SkipStep();
}

bool TutorialManager::IsRecorded(TutorialStepType stepType) const {
    return _gameProgressModel && Contains(_gameProgressModel->TutorialStepsCompleted, stepType);
}

bool TutorialManager::AllModelStepsRecorded() const {
    const TutorialModel* model = _tutorialModel.Get();
    // An empty list passes all_of, so without the emptiness test a model with no steps would count
    // as fully recorded.
    return model && !model->TutorialSteps.empty() &&
           std::all_of(model->TutorialSteps.begin(), model->TutorialSteps.end(),
                       [this](const TutorialStepModel& entry) { return IsRecorded(entry.StepType); });
}

const TutorialStepModel* TutorialManager::FindModelEntry(TutorialStepType stepType) const {
    const TutorialModel* model = _tutorialModel.Get();
    if (!model)
        return nullptr;
    const auto found = std::find_if(model->TutorialSteps.begin(), model->TutorialSteps.end(),
                                    [stepType](const TutorialStepModel& entry) { return entry.StepType == stepType; });
    // Points into the model's own vector, so a caller that keeps the entry has to copy it, as Init
    // does.
    return found == model->TutorialSteps.end() ? nullptr : &*found;
}

// When several live steps share a type, the first in list order is used for skipping and showing
// again.
TutorialStep* TutorialManager::FindStep(TutorialStepType stepType) const {
    for (const Engine::ObjectRef<TutorialStep>& reference : _tutorialSteps)
        if (TutorialStep* step = reference.Get(); step && step->GetStepType() == stepType)
            return step;
    return nullptr;
}

ITutorialCheckers* TutorialManager::GetTutorialCheckers() const {
    Engine::Component* checker = _tutorialChecker.Get();
    // The search covers the whole scene object, so the answer may come from a component beside the
    // referenced one.
    return checker ? checker->sceneObject().GetComponent<ITutorialCheckers>() : nullptr;
}

ISceneLoadingStateRespondent* TutorialManager::GetSceneLoadingStateRespondent() const {
    Engine::Component* checker = _tutorialChecker.Get();
    return checker ? checker->sceneObject().GetComponent<ISceneLoadingStateRespondent>() : nullptr;
}

UI::StoryDialog::StoryDialog* TutorialManager::GetStoryDialog() const {
    return _storyDialog.Get();
}

bool TutorialManager::IsLotteryIdelState() const {
    const ILotteryWindow* lottery = _lotteryWindow.Get();
    return lottery && lottery->IsLotteryIdelState();
}

} // namespace Game::Tutorial
