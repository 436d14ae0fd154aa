/*
 * Ties three name strings to their component classes; files that use a name stop matching if its
 * string is changed here.
 */
#include "platform/animation/Registration.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/engine/ComponentRegistration.h"

namespace Engine::Animation {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<Animation>("Animation");
    Engine::ComponentRegistry::Register<Animator>("Animator");
    Engine::ComponentRegistry::Register<TimelinePlayer>("TimelinePlayer");
}

} // namespace Engine::Animation
