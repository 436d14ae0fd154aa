/*
 * Compares the map's unlock state for one entity type with the state the step wants, asking afresh
 * on every Check through the helper found in Init.
 */
#pragma once

#include "data/models/EntityType.h"
#include "game/tutorial/ITutorialHelper.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

namespace Game::Tutorial {

// True while the map's content of `_entityType` is unlocked (with `_unlocked`) or locked (without).
class ContentUnlockedChecker : public RefreshTutorialChecker {
public:
    bool Check() override {
        const ITutorialCheckers* checkers = CheckersOf(_respondent);
        // The comparison covers both uses: locked content with `_unlocked` false is false ==
        // false, hence true. Without checkers the result is false even then.
        return checkers && checkers->IsContentUnlocked(_entityType) == _unlocked;
    }

    HALVO_FIELDS_DERIVED(ContentUnlockedChecker, RefreshTutorialChecker, HALVO_FIELD(_entityType, "_entityType"),
                         HALVO_FIELD(_unlocked, "_unlocked"))

protected:
    void Init() override { _respondent = GetComponentInParent<ITutorialHelper>(); }

private:
    Metagame::EntityType _entityType{};
    bool _unlocked = true;
    Engine::ObjectRef<ITutorialHelper> _respondent;
};

} // namespace Game::Tutorial
