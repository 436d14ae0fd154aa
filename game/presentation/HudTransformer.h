/*
 * Declares a component that holds two parallel sets of transform references, matched by name: a
 * field ending in Transform is the anchor for the field with the same stem. SetHudTransform,
 * reached through IHudTransformer, reads the first set and writes the second. Nothing here calls
 * it, so an anchor moved later has no effect on its element until the next call.
 */
#pragma once

#include "game/presentation/IHudTransformer.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

namespace UI {

// One layout of the buttons HUD: eleven anchors and the HUD elements they place.
class HudTransformer : public Engine::Component, public IHudTransformer {
public:
    // Each element takes its anchor's world position, in the listed order; a pair missing either end is skipped.
    void SetHudTransform() override;

    // Each string repeats its member's name. A new pair needs both members listed here and a row
    // in the table in SetHudTransform, whose size of 11 is written out: a twelfth row does not
    // compile until that number is raised.
    HALVO_FIELDS(HudTransformer, HALVO_FIELD(_miniMapTransform, "_miniMapTransform"),
                 HALVO_FIELD(_buttonBombTransform, "_buttonBombTransform"),
                 HALVO_FIELD(_playerHelperTransform, "_playerHelperTransform"),
                 HALVO_FIELD(_buttonActionTransform, "_buttonActionTransform"),
                 HALVO_FIELD(_buttonSuperAttackTransform, "_buttonSuperAttackTransform"),
                 HALVO_FIELD(_buttonAttackTransform, "_buttonAttackTransform"),
                 HALVO_FIELD(_autoAttackSwitcherTransform, "_autoAttackSwitcherTransform"),
                 HALVO_FIELD(_buttonLeftTransform, "_buttonLeftTransform"),
                 HALVO_FIELD(_buttonRightTransform, "_buttonRightTransform"),
                 HALVO_FIELD(_buttonDownTransform, "_buttonDownTransform"),
                 HALVO_FIELD(_settingsButtonTransform, "_settingsButtonTransform"), HALVO_FIELD(_miniMap, "_miniMap"),
                 HALVO_FIELD(_buttonBomb, "_buttonBomb"), HALVO_FIELD(_playerHelper, "_playerHelper"),
                 HALVO_FIELD(_buttonAction, "_buttonAction"), HALVO_FIELD(_buttonSuperAttack, "_buttonSuperAttack"),
                 HALVO_FIELD(_buttonAttack, "_buttonAttack"), HALVO_FIELD(_autoAttackSwitcher, "_autoAttackSwitcher"),
                 HALVO_FIELD(_buttonLeft, "_buttonLeft"), HALVO_FIELD(_buttonRight, "_buttonRight"),
                 HALVO_FIELD(_buttonDown, "_buttonDown"), HALVO_FIELD(_settingsButton, "_settingsButton"))

private:
    using Ref = Engine::ObjectRef<Engine::Transform>;

    // The anchors, down to _settingsButtonTransform, are only read.
    Ref _miniMapTransform;
    Ref _buttonBombTransform;
    Ref _playerHelperTransform;
    Ref _buttonActionTransform;
    Ref _buttonSuperAttackTransform;
    Ref _buttonAttackTransform;
    Ref _autoAttackSwitcherTransform;
    Ref _buttonLeftTransform;
    Ref _buttonRightTransform;
    Ref _buttonDownTransform;
    Ref _settingsButtonTransform;
    // The elements, from here on, are the transforms that get moved; only their position is set,
    // not their rotation or scale.
    Ref _miniMap;
    Ref _buttonBomb;
    Ref _playerHelper;
    Ref _buttonAction;
    Ref _buttonSuperAttack;
    Ref _buttonAttack;
    Ref _autoAttackSwitcher;
    Ref _buttonLeft;
    Ref _buttonRight;
    Ref _buttonDown;
    Ref _settingsButton;
};

} // namespace UI
