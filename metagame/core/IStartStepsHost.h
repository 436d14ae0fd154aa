#pragma once

#include "data/models/Price.h"
#include "data/tables/MissionType.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/ScopedSubscription.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class TextAsset;
}

namespace Metagame {

namespace MetagameTablesData {
class MissionDialogInfo;
}

// Where one kind of mission keeps its after-mission dialogs: the rows, what the player finished and which
// dialogs were shown; `RecordDialog` marks one shown.
struct StoryDialogSource {
    std::vector<const MetagameTablesData::MissionDialogInfo*> missionRows;
    std::vector<std::string> finishedMissionIDs;
    std::vector<std::string> completedDialogs;
    std::function<void(const std::string&)> recordDialog;
    bool analytics = false;
};

// What the start steps need of the map-scene root and the controllers it holds. The root implements it; each
// answer of a controller that is not there yet is "none".
class IStartStepsHost {
public:
    virtual ~IStartStepsHost() = default;

    // Routines run on the root and end with it.
    virtual Engine::Coroutine StartCoroutine(Engine::Routine routine) = 0;

    virtual bool IsMapScreenOpened() const = 0;
    virtual bool FirstOpenFinished() const = 0;
    virtual void SetFirstOpenFinished() = 0;
    virtual bool IsTutorialFinished() const = 0;

    // The offers controller; false without one.
    virtual bool HasOffers() const = 0;
    virtual bool ShownAutoOffer() const = 0;
    virtual void ForceOpenFirstOffer() = 0;
    // The quest controller's calendar: none while there is no quest controller.
    virtual std::optional<bool> HasCompletedCalendarTask() const = 0;
    virtual void OpenCalendarQuestWindow() = 0;

    // The mission played last, from the hand-over record.
    virtual MissionType LastMissionType() const = 0;
    virtual bool CanShowStoryDialog() const = 0;
    virtual StoryDialogSource GetStorylineDialogSource() = 0;
    // Events' missions; none when the type has no event.
    virtual std::optional<StoryDialogSource> GetEventDialogSource(MissionType missionType) = 0;
    // Loads the text asset from the "default" package; the action gets none when it does not load.
    virtual Engine::Routine LoadDialogAsset(const std::string& dialogID,
                                            std::function<void(const Engine::TextAsset*)> finishLoadAction) = 0;
    virtual void InitStoryDialog(const Engine::TextAsset* asset, std::function<void()> dialogFinishAction,
                                 std::function<void()> madeChoise) = 0;
    // "tutorial_end_step" with the given "ItemID".
    virtual void ReportTutorialEndStep(const std::string& itemID) = 0;
    // Counts a story-dialog choice for the quests.
    virtual void IncrementChooseStoryDialogCounter() = 0;

    // The first daily-gift perk row's `_param`; none without the row.
    virtual std::optional<std::string> GetDailyGiftParam() const = 0;
    // Puts the two actions on the daily-gift perk row in place of earlier ones, until the returned subscription
    // ends; nothing without the row.
    [[nodiscard]] virtual Runtime::ScopedSubscription HookDailyGift(std::function<void(bool)> activationAction,
                                                                    std::function<void()> dailyAction) = 0;
    virtual void AddDailyGift(const Price& price) = 0;
    virtual void ShowDailyGiftPopup(const Price& price) = 0;
    virtual bool IsOpenedDailyGiftPopup() const = 0;
};

} // namespace Metagame
