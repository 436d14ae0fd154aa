#pragma once

#include "data/models/TutorialStepType.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

// The design places this checker one namespace deeper than the others. Inside Game::Tutorial, once this header is
// included, `Game` names the inner namespace: write ::Game there.
namespace Game::Tutorial::Game::Tutorial {

// True when its manager holds a show request for its step type; a true answer consumes the request.
class CheckNeedShowTutorial : public ::Game::Tutorial::RefreshTutorialChecker {
public:
    bool Check() override {
        ::Game::Tutorial::TutorialManager* manager = _tutorialManager.Get();
        return manager && manager->CheckShowStepType(_tutorialStepType);
    }

    HALVO_FIELDS_DERIVED(CheckNeedShowTutorial, ::Game::Tutorial::RefreshTutorialChecker,
                         HALVO_FIELD(_tutorialStepType, "_tutorialStepType"))

protected:
    void Init() override { _tutorialManager = GetComponentInParent<::Game::Tutorial::TutorialManager>(); }

private:
    Engine::ObjectRef<::Game::Tutorial::TutorialManager> _tutorialManager;
    ::Metagame::TutorialStepType _tutorialStepType = ::Metagame::TutorialStepType::Unknown;
};

} // namespace Game::Tutorial::Game::Tutorial
