/*
 * Resolves the hero transform reference, falling back to the component's own transform when it is
 * empty.
 */
#include "game/presentation/SideDialogHero.h"

namespace UI::StoryDialog {

Engine::Transform& SideDialogHero::GetHeroTransform() const {
    Engine::Transform* heroTransform = _heroTransform.Get();
    return heroTransform ? *heroTransform : transform();
}

} // namespace UI::StoryDialog
