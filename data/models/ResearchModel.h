#pragma once

#include "data/models/OptionalJson.h"
#include "data/models/ResearchType.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Metagame::Laboratory {

using Metagame::ReadJsonValue;
using Metagame::WriteJsonValue;

// A research level whose news the player has seen.
struct HaveSeenResearch {
    std::string ID;
    std::int32_t Level = 0;

    bool operator==(const HaveSeenResearch&) const = default;

    HALVO_FIELDS(HaveSeenResearch, HALVO_FIELD(ID, "ID"), HALVO_FIELD(Level, "Level"))
};

// The player's saved research state: the running research and the four shared multipliers that table rows read
// their research-scaled values through.
class ResearchModel {
public:
    std::string ResearchID;
    // A completion time that is only read, never saved; the saved one is _researchTime.
    Runtime::DateTime ResearchedTime;
    float GoldModifier = 1.0f;
    float HerbageModifier = 1.0f;
    float MetalModifier = 1.0f;
    float BombModifier = 1.0f;

    // The later of ResearchedTime and the saved time; a later ResearchedTime becomes the saved time. A saved value
    // that holds no date counts as none (and is logged).
    Runtime::DateTime ResearchTime();
    void SetResearchTime(Runtime::DateTime time) { _researchTime = time.ToBinary(); }

    // The multiplier of the gold, herbage, metal or bomb research; 1 for every other type.
    float GetModifier(ResearchType type) const;
    // value × the multiplier in single precision, rounded down.
    std::int32_t ModifyValue(ResearchType type, float value) const;
    // Adds to the multiplier of the gold, herbage, metal or bomb research; other types change nothing.
    void AddModifier(ResearchType type, float value);

    std::vector<HaveSeenResearch>& HaveSeenResearches();

    // The developer tools' restart: no research, multipliers 1, nothing seen.
    void Clear();
    // After a load: a time without a research is dropped.
    void OnAfterDeserialize();

    bool operator==(const ResearchModel&) const = default;

    HALVO_FIELDS(ResearchModel, HALVO_FIELD(ResearchID, "ResearchID"), HALVO_FIELD(_researchTime, "_researchTime"),
                 HALVO_FIELD(GoldModifier, "GoldModifier"), HALVO_FIELD(HerbageModifier, "HerbageModifier"),
                 HALVO_FIELD(MetalModifier, "MetalModifier"), HALVO_FIELD(BombModifier, "BombModifier"),
                 HALVO_FIELD(_haveSeenResearches, "_haveSeenResearches"))

private:
    template <typename Self> static auto* Modifier(Self& self, ResearchType type);

    // Binary date-time form; 0 for none.
    std::int64_t _researchTime = 0;
    std::optional<std::vector<HaveSeenResearch>> _haveSeenResearches;
};

} // namespace Metagame::Laboratory
