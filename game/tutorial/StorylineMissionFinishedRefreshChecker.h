/*
 * Answers from the map's checkers at the moment of each Check call, so a mission finished later is
 * noticed without any subscription. The one thing kept is the helper, which Init looks up among
 * the parents; until then, or once the helper is gone, CheckersOf gives null.
 */
#pragma once

#include "game/tutorial/ITutorialHelper.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Game::Tutorial {

// True once the player has finished at least `_missionsFinishedCount` story missions.
class StorylineMissionFinishedRefreshChecker : public RefreshTutorialChecker {
public:
    bool Check() override {
        const ITutorialCheckers* checkers = CheckersOf(_tutorialHelper);
        // The null test turns a missing helper or missing checkers into "not finished yet" instead
        // of a crash.
        return checkers && checkers->IsStorylineMissionFinishedCount(_missionsFinishedCount);
    }

    HALVO_FIELDS_DERIVED(StorylineMissionFinishedRefreshChecker, RefreshTutorialChecker,
                         HALVO_FIELD(_missionsFinishedCount, "_missionsFinishedCount"))

protected:
    void Init() override { _tutorialHelper = GetComponentInParent<ITutorialHelper>(); }

private:
    std::int32_t _missionsFinishedCount = 0;
    Engine::ObjectRef<ITutorialHelper> _tutorialHelper;
};

} // namespace Game::Tutorial
