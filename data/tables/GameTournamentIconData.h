/*
 * Defines one shared row type and two empty subtypes, so icons and frames have the same columns
 * but stay distinct types that can't be mixed up in a typed list. All data and accessors live in
 * the base, and each subtype only names that base in its field list.
 */
#pragma once

#include "data/models/RequirementType.h"
#include "data/tables/RareType.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::GameTournament {

// The fields profile icons and frames share: what unlocks one and how much of it.
class GameTournamentProfileItemData {
public:
    // The base has no virtual destructor, so an icon or frame must not be deleted through a
    // pointer to this class.
    const std::string& Id() const { return _id; }
    void SetId(std::string value) { _id = std::move(value); }
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    RareType Rare() const { return _rare; }
    void SetRare(RareType value) { _rare = value; }
    GameTournament::RequirementType GetRequirementType() const { return _requirementType; }
    const std::string& RequirementDescription() const { return _requirementDescription; }
    std::int32_t Param() const { return _param; }
    void SetParam(std::int32_t value) { _param = value; }

    // A column added here is meant for both icons and frames; one for a single kind belongs in
    // that subtype.
    HALVO_FIELDS(GameTournamentProfileItemData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_name, "_name"),
                 HALVO_FIELD(_rare, "_rare"), HALVO_FIELD(_requirementType, "_requirementType"),
                 HALVO_FIELD(_requirementDescription, "_requirementDescription"), HALVO_FIELD(_param, "_param"))

private:
    std::string _id;
    std::string _name;
    RareType _rare = RareType::Common;
    // The default is a real requirement, not a "none" value, so a row left unfilled can't be told
    // from one that names WinIlya with parameter 0.
    GameTournament::RequirementType _requirementType = GameTournament::RequirementType::WinIlya;
    std::string _requirementDescription;
    std::int32_t _param = 0;
};

// A profile icon.
class GameTournamentIconData : public GameTournamentProfileItemData {
public:
    HALVO_FIELDS_DERIVED(GameTournamentIconData, GameTournamentProfileItemData)
};

// A profile frame.
class GameTournamentFrameData : public GameTournamentProfileItemData {
public:
    HALVO_FIELDS_DERIVED(GameTournamentFrameData, GameTournamentProfileItemData)
};

} // namespace Metagame::MetagameTablesData::GameTournament
