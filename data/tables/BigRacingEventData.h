/*
 * Holds one chapter row of an event as plain values, with no logic beyond reading and writing
 * them. The pool id is only a text key here; finding the missions that share it is left to the
 * caller.
 */
#pragma once

#include "data/models/CurrencyType.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::Events {

// One chapter of an event: its recommended power, its mission pool (the event missions of the same pool id) and
// the event currency it pays.
class BigRacingEventData {
public:
    const std::string& Chapter() const { return _chapter; }
    void SetChapter(std::string value) { _chapter = std::move(value); }
    const std::string& ChapterName() const { return _chapterName; }
    std::int32_t PowerRequirement() const { return _powerRequirement; }
    void SetPowerRequirement(std::int32_t value) { _powerRequirement = value; }
    // Has no setter, like the chapter name; the member is exposed for filling through the field
    // list below.
    const std::string& PoolMissionEventID() const { return _poolMissionEventID; }
    Metagame::CurrencyType GetCurrencyType() const { return _currencyType; }
    void SetCurrencyType(Metagame::CurrencyType value) { _currencyType = value; }

    // Covers all five members, so the row has no state outside its table columns.
    HALVO_FIELDS(BigRacingEventData, HALVO_FIELD(_chapter, "_chapter"), HALVO_FIELD(_chapterName, "_chapterName"),
                 HALVO_FIELD(_powerRequirement, "_powerRequirement"),
                 HALVO_FIELD(_poolMissionEventID, "_poolMissionEventID"), HALVO_FIELD(_currencyType, "_currencyType"))

private:
    std::string _chapter;
    std::string _chapterName;
    std::int32_t _powerRequirement = 0;
    std::string _poolMissionEventID;
    // Gold stands until the row or SetCurrencyType gives another currency.
    Metagame::CurrencyType _currencyType = Metagame::CurrencyType::Gold;
};

} // namespace Metagame::MetagameTablesData::Events
