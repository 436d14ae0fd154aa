/*
 * Passes the question on to the map's checkers, through the helper that Init finds among the
 * parents.
 */
#pragma once

#include "game/tutorial/ITutorialHelper.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"

namespace Game::Tutorial {

// True once the player has unlocked a player helper.
class HasPlayerHelperChecker : public RefreshTutorialChecker {
public:
    bool Check() override {
        const ITutorialCheckers* checkers = CheckersOf(_respondent);
        // No checkers, as in a level, reads as no player helper.
        return checkers && checkers->HasPlayerHelper();
    }

protected:
    void Init() override { _respondent = GetComponentInParent<ITutorialHelper>(); }

private:
    Engine::ObjectRef<ITutorialHelper> _respondent;
};

} // namespace Game::Tutorial
