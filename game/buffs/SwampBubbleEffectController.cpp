/*
 * Connects the bubble's animation to the ability: the constructor registers the event by name, and
 * its handler forwards it to the helper.
 */
#include "game/buffs/SwampBubbleEffectController.h"

namespace Game::Buffs {

SwampBubbleEffectController::SwampBubbleEffectController() {
    RegisterAnimationEvent("ShowProfile", &SwampBubbleEffectController::ShowProfile);
}

void SwampBubbleEffectController::ShowProfile() {
    if (IBubbleEffectHelper* helper = _bubbleEffectHelper.Get())
        helper->ShowProfile();
}

} // namespace Game::Buffs
