/*
 * Turns entering an animation state into an enable event on a configured object below the
 * animator.
 */
#include "metagame/offers/OffersTriggerStateBehaviour.h"

#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Json.h"

#include <stdexcept>

namespace Metagame::Offers {

void OffersTriggerStateBehaviour::Configure(const Runtime::Json& settings) {
    const auto target = settings.is_object() ? settings.find("target") : settings.end();
    // A missing, non-string or empty path is refused here, so after a successful Configure
    // OnStateEnter has a path to look up.
    if (!settings.is_object() || target == settings.end() || !target->is_string() || target->get<std::string>().empty())
        throw std::invalid_argument("OffersTriggerStateBehaviour: give \"target\", the path of the trigger's object");
    _target = target->get<std::string>();
}

void OffersTriggerStateBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Engine::Transform* target = animator.transform().Find(_target);
    if (!target)
        return;
    // Switched off first, because activating an object that is already active enables nothing and
    // would raise no event.
    target->sceneObject().SetActive(false);
    target->sceneObject().SetActive(true);
}

} // namespace Metagame::Offers
