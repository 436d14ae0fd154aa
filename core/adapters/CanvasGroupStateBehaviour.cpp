/*
 * Applies canvas group settings when an animator enters a state. Configure checks and stores the
 * optional values from JSON; OnStateEnter writes the ones that are set to the canvas group found
 * through the animator, and leaves the group's other values alone.
 */
#include "core/adapters/CanvasGroupStateBehaviour.h"

#include "platform/animation/Animator.h"
#include "platform/runtime/Json.h"
#include "platform/ui/CanvasGroup.h"

#include <stdexcept>

namespace Halvo::Core {

namespace {

// Gives -1 for a missing name, 0 for false and 1 for true, so that an absent flag and a false one
// stay apart.
int ReadFlag(const Runtime::Json& settings, const char* name) {
    auto value = settings.find(name);
    if (value == settings.end())
        return -1;
    if (!value->is_boolean())
        throw std::invalid_argument(std::string("CanvasGroupStateBehaviour: \"") + name + "\" must be true or false");
    return value->get<bool>() ? 1 : 0;
}

} // namespace

void CanvasGroupStateBehaviour::Configure(const Runtime::Json& settings) {
    if (!settings.is_object())
        throw std::invalid_argument("CanvasGroupStateBehaviour: the settings must be an object");
    if (auto alpha = settings.find("alpha"); alpha != settings.end()) {
        if (!alpha->is_number() || alpha->get<double>() < 0.0 || alpha->get<double>() > 1.0)
            throw std::invalid_argument("CanvasGroupStateBehaviour: \"alpha\" must be a number within 0..1");
        _alpha = alpha->get<float>();
    }
    _interactable = ReadFlag(settings, "interactable");
    _blocksRaycasts = ReadFlag(settings, "blocksRaycasts");
}

void CanvasGroupStateBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    auto* group = animator.GetComponent<Engine::UI::CanvasGroup>();
    if (!group)
        return;
    // A negative value means leave the group's own alone; an alpha of 0 is still applied and makes
    // the group fully transparent.
    if (_alpha >= 0.0f)
        group->SetAlpha(_alpha);
    if (_interactable >= 0)
        group->SetInteractable(_interactable == 1);
    if (_blocksRaycasts >= 0)
        group->SetBlocksRaycasts(_blocksRaycasts == 1);
}

} // namespace Halvo::Core
