#pragma once

#include "game/tutorial/ISceneLoadingStateRespondent.h"
#include "game/tutorial/ITutorialCheckers.h"

namespace Engine {
class Component;
}

namespace UI::StoryDialog {
class StoryDialog;
}

namespace Game::Tutorial {

// What a step's checkers and init actions ask of their tutorial manager, which they find among their parents.
// Implemented by TutorialManager.
class ITutorialHelper {
public:
    virtual ~ITutorialHelper() = default;
    // The map scene root's answers, or none (in a level, or without a checker object).
    virtual ITutorialCheckers* GetTutorialCheckers() const = 0;
    // The scene root's start state, or none.
    virtual ISceneLoadingStateRespondent* GetSceneLoadingStateRespondent() const = 0;
    virtual UI::StoryDialog::StoryDialog* GetStoryDialog() const = 0;
    // The component that carries the map screen's UI controller, or none.
    virtual Engine::Component* GetUIController() const = 0;
    // False without a lottery window.
    virtual bool IsLotteryIdelState() const = 0;
};

} // namespace Game::Tutorial
