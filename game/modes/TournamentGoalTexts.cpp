/*
 * Finds the two texts a tournament HUD shows: the goal's description with its number filled in,
 * and the description of the mission's special modifiers. The two lookups are independent, so
 * failing to find one leaves the other intact and that text at its default. TournamentModeParam
 * reads the goal number, which callers pass back in as `goal`, possibly adjusted first.
 */
#include "game/modes/TournamentGoalTexts.h"

#include "data/global/MissionProgressModel.h"
#include "data/tables/MetagameData.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Game::GameModes {

using Metagame::MetagameTablesData::GameTournament::GameModeType;

TournamentGoalTexts TournamentGoalTexts::Find(const CreateModeInfo& info, GameModeType type, std::int32_t goal) {
    TournamentGoalTexts texts;
    Metagame::MetagameTablesData::MetagameData* tables = info.MetagameData;
    const Metagame::MetagameTablesData::GameTournament::GameMode* mode = nullptr;
    if (tables)
        for (const auto& row : tables->GameModes)
            if (row.GetGameModeType() == type) {
                mode = &row;
                break;
            }
    if (!mode) {
        Runtime::Log::Error("Tournament goal " + Runtime::EnumName(type) +
                            ": no GameModes row; the HUD shows no goal description");
    } else {
        const std::string text = Engine::Localization::LocalizationManager::GetTranslation(mode->Description());
        try {
            // The goal fills the translation's placeholder: a text such as "Collect {0}" with a
            // goal of 5 would read "Collect 5".
            texts.ModeDescription = Runtime::Format(text, goal);
        } catch (const std::invalid_argument& error) {
            // The translation is data: a bad placeholder must not take the battle down.
            Runtime::Log::Error("Tournament goal " + Runtime::EnumName(type) + ": the description \"" +
                                mode->Description() + "\" does not take the goal (" + error.what() +
                                "); shown unformatted");
            texts.ModeDescription = text;
        }
    }
    if (tables && info.MissionProgressModel) {
        const std::string& id = info.MissionProgressModel->MissionTournamentModel.ModeModifiersID;
        // The first row with the id supplies the text; no match is not logged, unlike a missing
        // GameModes row.
        for (auto& row : tables->SpecialModifiers)
            if (row.Id() == id) {
                texts.ModifiersDescription = row.GetDescription();
                break;
            }
    }
    return texts;
}

std::int32_t TournamentModeParam(const CreateModeInfo& info) {
    // Without mission progress the result is 0, which CountedGoal raises to 1 and the racing
    // countdown shows as 0 without ticking.
    return info.MissionProgressModel ? info.MissionProgressModel->MissionTournamentModel.ModeParam : 0;
}

} // namespace Game::GameModes
