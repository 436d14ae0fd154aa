/*
 * Copies world positions from anchor transforms to the matching HUD elements in a single pass,
 * keeping nothing between calls.
 */
#include "game/presentation/HudTransformer.h"

#include <array>
#include <utility>

namespace UI {

void HudTransformer::SetHudTransform() {
    // Holds pointers to the member references, so building the table copies none of them.
    const std::array<std::pair<const Ref*, const Ref*>, 11> pairs{{
        {&_miniMapTransform, &_miniMap},
        {&_buttonBombTransform, &_buttonBomb},
        {&_playerHelperTransform, &_playerHelper},
        {&_buttonActionTransform, &_buttonAction},
        {&_buttonSuperAttackTransform, &_buttonSuperAttack},
        {&_buttonAttackTransform, &_buttonAttack},
        {&_autoAttackSwitcherTransform, &_autoAttackSwitcher},
        {&_buttonLeftTransform, &_buttonLeft},
        {&_buttonRightTransform, &_buttonRight},
        {&_buttonDownTransform, &_buttonDown},
        {&_settingsButtonTransform, &_settingsButton},
    }};
    // Each anchor is read just before its element is written, so list order counts wherever moving
    // one transform also moves another.
    for (const auto& [anchor, element] : pairs)
        if (anchor->Get() && element->Get())
            element->Get()->SetPosition(anchor->Get()->position());
}

} // namespace UI
