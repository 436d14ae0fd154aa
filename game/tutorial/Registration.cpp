#include "game/tutorial/Registration.h"

#include "game/presentation/GUIController.h"
#include "game/presentation/Registration.h"
#include "game/presentation/StoryDialog.h"
#include "game/tutorial/TutorialChecker.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialModel.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/TutorialStepInit.h"
#include "game/tutorial/TutorialStepView.h"
#include "game/tutorial/TutorialTrigger.h"
#include "game/tutorial/TutorialView.h"
#include "game/tutorial/UIMaskEffect.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Registration.h"

namespace Game::Tutorial {

void RegisterTypes() {
    Game::Presentation::RegisterTypes();
    Engine::Physics2D::RegisterTypes();
    Engine::Resources::RegisterType<TutorialModel>("TutorialModel");
    Engine::ComponentRegistry::Register<TutorialChecker>("TutorialChecker");
    Engine::ComponentRegistry::Register<TutorialStepInit>("TutorialStepInit");
    Engine::ComponentRegistry::Register<TutorialTrigger>("TutorialTrigger");
    Engine::ComponentRegistry::Register<TutorialStep>("TutorialStep");
    Engine::ComponentRegistry::Register<TutorialManager>("TutorialManager");
    Engine::ComponentRegistry::Register<UI::Tutorial::TutorialStepView>("TutorialStepView");
    Engine::ComponentRegistry::Register<UI::Tutorial::TutorialView>("TutorialView");
    Engine::ComponentRegistry::Register<Tessalind::Tutorials::Finger::UIMaskEffect>("UIMaskEffect");
}

} // namespace Game::Tutorial
