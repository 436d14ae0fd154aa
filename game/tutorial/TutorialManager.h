#pragma once

#include "data/models/TutorialStepType.h"
#include "game/shared/ITutorialManager.h"
#include "game/tutorial/ILotteryWindow.h"
#include "game/tutorial/ITutorialHelper.h"
#include "game/tutorial/SkipTriggers.h"
#include "game/tutorial/TutorialFinishedInfo.h"
#include "game/tutorial/TutorialModel.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/TutorialStepGroup.h"
#include "game/tutorial/TutorialStepModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "ui/metagame/IVisible.h"

#include <optional>
#include <string>
#include <vector>

namespace Metagame {
class GameProgressModel;
}

namespace Game::Tutorial {

// The tutorial of one scene: binds the scene's steps to the completed step types of the player's game progress.
// Arming (Init) runs only the steps that the tutorial model lists and the progress has not recorded; a step that
// ends is recorded at once, with every earlier step of the fixed opening sequence it skipped over. Once every
// step type of the model is recorded the tutorial is complete, and from then on (as without a game progress) each
// frame ends every step of the scene. The progress is saved with the rest of the saved state, never from here.
class TutorialManager : public Engine::Component, public ITutorialHelper, public ITutorialManager {
public:
    // The map scene root's start: stores the progress, then arms.
    void SetGameProgressModel(Metagame::GameProgressModel* gameProgressModel);
    // The mission controller's start writes the progress, then calls Init.
    void SetGameProgress(Metagame::GameProgressModel* gameProgress) override { _gameProgressModel = gameProgress; }
    void Init() override;

    // Whether the first-open windows of the map may show: by the finish rules of the last finished story mission.
    bool IsTutorialFinished() const;
    bool IsStepFinished(Metagame::TutorialStepType step) const;
    // Forgets every recorded step and the completion, so the tutorial runs again from the next arming.
    void ResetTutorial();

    // A request to show the steps of `tutorialStepTypes` again for an item: re-arms the scene's first step of each
    // type. One positive CheckShowStepType consumes the request for every type in it.
    void SetShowStepType(std::vector<Metagame::TutorialStepType> tutorialStepTypes, std::string itemID);
    bool CheckShowStepType(Metagame::TutorialStepType tutorialStepType);
    const std::string& GetItemID() const { return _itemID; }

    // Bound to each armed step.
    void StartStep(const TutorialStepModel& tutorialStepModel);
    void FinishStep(const TutorialStepModel& tutorialStepModel);

    // ITutorialHelper.
    ITutorialCheckers* GetTutorialCheckers() const override;
    ISceneLoadingStateRespondent* GetSceneLoadingStateRespondent() const override;
    UI::StoryDialog::StoryDialog* GetStoryDialog() const override;
    Engine::Component* GetUIController() const override { return _uiController.Get(); }
    bool IsLotteryIdelState() const override;

    HALVO_FIELDS(TutorialManager, HALVO_FIELD(_tutorialChecker, "_tutorialChecker"),
                 HALVO_FIELD(_storyDialog, "_storyDialog"), HALVO_FIELD(_uiController, "_uiController"),
                 HALVO_FIELD(_lotteryWindow, "_lotteryWindow"), HALVO_FIELD(_tutorialView, "_tutorialView"),
                 HALVO_FIELD(_tutorialModel, "_tutorialModel"), HALVO_FIELD(_tutorialStepGroups, "_tutorialStepGroups"),
                 HALVO_FIELD(_tutorialClearSteps, "_tutorialClearSteps"), HALVO_FIELD(_tutorialSteps, "_tutorialSteps"),
                 HALVO_FIELD(_skipTriggers, "_skipTriggers"),
                 HALVO_FIELD(_tutorialFinishedInfos, "_tutorialFinishedInfos"),
                 HALVO_FIELD(_lastFixedStep, "_lastFixedStep"))

protected:
    // The completion sweep.
    void Update() override;

private:
    // Forced end of the scene's first step of that type.
    void SkipStep(Metagame::TutorialStepType stepType);
    // Records the earlier steps of the fixed opening sequence that are missing, earliest first.
    void FixFinishedStep(const TutorialStepModel& tutorialStepModel);
    bool IsRecorded(Metagame::TutorialStepType stepType) const;
    bool AllModelStepsRecorded() const;
    const TutorialStepModel* FindModelEntry(Metagame::TutorialStepType stepType) const;
    TutorialStep* FindStep(Metagame::TutorialStepType stepType) const;

    // On the map the map scene root, in a level the mission controller: the object whose components answer the
    // tutorial's questions.
    Engine::ObjectRef<Engine::Component> _tutorialChecker;
    Engine::ObjectRef<UI::StoryDialog::StoryDialog> _storyDialog;
    Engine::ObjectRef<Engine::Component> _uiController;
    Engine::ObjectRef<ILotteryWindow> _lotteryWindow;
    // The tutorial view, whose step views start hidden.
    Engine::ObjectRef<UI::IVisible> _tutorialView;
    // None until given; owned by the saved state.
    Metagame::GameProgressModel* _gameProgressModel = nullptr;
    Engine::ObjectRef<TutorialModel> _tutorialModel;
    std::vector<TutorialStepGroup> _tutorialStepGroups;
    // Taken out of the completed list at every arming, so they run at every start of the scene.
    std::vector<Metagame::TutorialStepType> _tutorialClearSteps;
    std::vector<Engine::ObjectRef<TutorialStep>> _tutorialSteps;
    std::vector<SkipTriggers> _skipTriggers;
    std::vector<TutorialFinishedInfo> _tutorialFinishedInfos;
    // The last step of the fixed opening sequence.
    Metagame::TutorialStepType _lastFixedStep = Metagame::TutorialStepType::Unknown;
    // None until a show request.
    std::optional<std::vector<Metagame::TutorialStepType>> _needShowStepTypes;
    std::string _itemID;
};

} // namespace Game::Tutorial
