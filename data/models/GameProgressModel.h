#pragma once

#include "data/models/EntityType.h"
#include "data/models/TutorialStepType.h"
#include "data/modifiers/AdaptiveModifiersModel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Metagame {

// The player's progress through the story and the tutorial, saved inside the saved state: when the game started,
// finished story missions, completed dialogs and tutorial steps, seen content, two warning pop-up flags, the
// auto-attack choice, the session count and the adaptive difficulty. Shared by reference with the map and the
// battle.
class GameProgressModel {
public:
    using AdaptiveModifiersModel = Assets::Sources::Metagame::Modifiers::AdaptiveModifiersModel;

    // Starts now by the game clock.
    GameProgressModel();

    // A start time held in memory only; startedGameTime() takes whichever of it and the saved one is later.
    Runtime::DateTime StartGameTime;
    // Entity types the player has seen, each once.
    std::vector<Metagame::EntityType> HaveSeenContent;
    // Finished story mission ids in order of completion.
    std::vector<std::string> StorylineFinishedMissions;
    std::vector<std::string> StorylineDialogCompleted;
    std::vector<Metagame::TutorialStepType> TutorialStepsCompleted;
    bool ShownWarningPowerPopup = false;
    bool ShownWarningEquipmentPopup = false;
    bool TutorialCompleted = false;
    // The content beyond the built-in packages is needed.
    bool AdditionContentLoaded = false;
    // Runs of the app in which the player left it at least once.
    std::int32_t SessionCount = 0;

    // A restart of the game from the developer panel: starts now, forgets the story, the tutorial, the seen content,
    // the adaptive difficulty and the sessions. The two warning flags stay.
    void Clear();
    // Asks the map to evaluate its content unlocks again.
    void Init() { _dirty = true; }
    // Appends the id even when it is there already.
    void AddFinishedMission(std::string id);
    // Marks the progress changed only when the type was not seen yet.
    void AddHaveSeenContent(Metagame::EntityType type);
    // Shows the type as new again; always marks the progress changed.
    void RemoveHaveSeenContent(Metagame::EntityType type);
    // Whether the progress changed since the last check; clears the mark.
    bool CheckDirty();

    bool GetAutoAttack() const { return _isAutoAttack; }
    void SetAutoAttack(bool value) { _isAutoAttack = value; }
    AdaptiveModifiersModel& GetAdaptiveModifiersModel() { return _adaptiveModifiersModel; }
    const AdaptiveModifiersModel& GetAdaptiveModifiersModel() const { return _adaptiveModifiersModel; }

    // The later of StartGameTime and the saved start; a later StartGameTime becomes the saved start. A saved value
    // that holds no date counts as the zero date (and is logged), so the in-memory start replaces it.
    Runtime::DateTime startedGameTime();
    void SetStartedGameTime(Runtime::DateTime time) { _startGameTime = time.ToBinary(); }

    HALVO_FIELDS(GameProgressModel, HALVO_FIELD(_startGameTime, "_startGameTime"),
                 HALVO_FIELD(HaveSeenContent, "HaveSeenContent"),
                 HALVO_FIELD(StorylineFinishedMissions, "StorylineFinishedMissions"),
                 HALVO_FIELD(StorylineDialogCompleted, "StorylineDialogCompleted"),
                 HALVO_FIELD(TutorialStepsCompleted, "TutorialStepsCompleted"),
                 HALVO_FIELD(ShownWarningPowerPopup, "ShownWarningPowerPopup"),
                 HALVO_FIELD(ShownWarningEquipmentPopup, "ShownWarningEquipmentPopup"),
                 HALVO_FIELD(_adaptiveModifiersModel, "_adaptiveModifiersModel"),
                 HALVO_FIELD(TutorialCompleted, "TutorialCompleted"),
                 HALVO_FIELD(AdditionContentLoaded, "AdditionContentLoaded"),
                 HALVO_FIELD(_isAutoAttack, "_isAutoAttack"), HALVO_FIELD(SessionCount, "SessionCount"))

private:
    // Binary date-time form: a local time is negative.
    std::int64_t _startGameTime = 0;
    AdaptiveModifiersModel _adaptiveModifiersModel;
    bool _isAutoAttack = false;
    bool _dirty = false;
};

} // namespace Metagame
