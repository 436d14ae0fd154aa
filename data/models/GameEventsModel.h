#pragma once

#include "data/models/OtherSavedKeys.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Metagame {

// One level of an event's reward track: whether its two rewards were taken.
struct RewardModel {
    bool TakenCommonReward = false;
    bool TakenPremiumReward = false;

    void Clear() {
        TakenCommonReward = false;
        TakenPremiumReward = false;
    }

    bool operator==(const RewardModel&) const = default;

    HALVO_FIELDS(RewardModel, HALVO_FIELD(TakenCommonReward, "TakenCommonReward"),
                 HALVO_FIELD(TakenPremiumReward, "TakenPremiumReward"))
};

// The progress of the running event; the battle appends the won missions.
struct BigRacingEventModel {
    std::int32_t CurrentChapter = 0;
    std::vector<std::string> CompleteMissionIDs;
    std::vector<std::string> CompleteDialogIDs;
    bool PremiumBought = false;
    std::vector<RewardModel> RewardModels;
    // Event currency moved onto the track so far.
    std::int32_t CurrencyAmount = 0;
    bool HaveSeen = false;

    // Back to a fresh event; the reward models stay, reset.
    void Clear() {
        CurrentChapter = 0;
        CompleteMissionIDs.clear();
        CompleteDialogIDs.clear();
        PremiumBought = false;
        HaveSeen = false;
        CurrencyAmount = 0;
        for (RewardModel& reward : RewardModels)
            reward.Clear();
    }

    bool operator==(const BigRacingEventModel&) const = default;

    HALVO_FIELDS(BigRacingEventModel, HALVO_FIELD(CurrentChapter, "CurrentChapter"),
                 HALVO_FIELD(CompleteMissionIDs, "CompleteMissionIDs"),
                 HALVO_FIELD(CompleteDialogIDs, "CompleteDialogIDs"), HALVO_FIELD(PremiumBought, "PremiumBought"),
                 HALVO_FIELD(RewardModels, "RewardModels"), HALVO_FIELD(CurrencyAmount, "CurrencyAmount"),
                 HALVO_FIELD(HaveSeen, "HaveSeen"))
};

// The saved timed events: the running event's progress and when it was last reset, on the device clock. Keys a
// fuller build writes stay among the other saved keys.
struct GameEventsModel {
    // Made when an event first starts.
    std::optional<Metagame::BigRacingEventModel> BigRacingEventModel;
    // The last reset in the packed date form; a new model is stamped now.
    std::int64_t _lastEnterTime = Runtime::DateTime::Now().ToBinary();
    OtherSavedKeys otherSavedKeys;

    // The zero date when the saved value is no date.
    Runtime::DateTime LastEnterTime() const {
        return Runtime::DateTime::TryFromBinary(_lastEnterTime).value_or(Runtime::DateTime());
    }
    // Stamps now and resets the progress, when there is one.
    void Clear() {
        _lastEnterTime = Runtime::DateTime::Now().ToBinary();
        if (BigRacingEventModel)
            BigRacingEventModel->Clear();
    }

    bool operator==(const GameEventsModel&) const = default;

    HALVO_FIELDS(GameEventsModel, HALVO_FIELD(BigRacingEventModel, "BigRacingEventModel"),
                 HALVO_FIELD(_lastEnterTime, "_lastEnterTime"))
};

HALVO_KEEP_OTHER_SAVED_KEYS(GameEventsModel)

} // namespace Metagame
