/*
 * Decides, each time the mission window opens, whether the checker arms itself, then sends one
 * analytics report. An opening on another mission, or without a record, ends before both.
 */
#include "game/tutorial/CheckEnoughPowerForBattle.h"

#include "data/analytics/TarvexAnalytics.h"
#include "services/analytics/HalvoAnalytics.h"

namespace Game::Tutorial {

namespace {
// What the mission record's level requirement answers once the player's level meets it.
constexpr std::int32_t kRequirementMet = -1;
} // namespace

void CheckEnoughPowerForBattle::OpenWindow(std::shared_ptr<Metagame::BattleMissionInfo> info) {
    if (!info || info->ID != _missionID)
        return;
    // A record without these callbacks yields 0 for either value; a requirement of 0 is not
    // `kRequirementMet`, so it cannot arm.
    const std::int32_t requirement = info->PlayerLevelRequirement ? info->PlayerLevelRequirement() : 0;
    const std::int32_t heroPower = info->HeroPower ? info->HeroPower() : 0;
    const bool strongEnough = heroPower >= info->MissionPower;
    // Equal power counts as strong: 100 against 100 arms with `_checkEnough` and not without it.
    const bool armed = requirement == kRequirementMet && strongEnough == _checkEnough;
    if (armed)
        Arm();
    using Data::TarvexAnalytics;
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::OpenBattleScreenEvent))
        ->AddParam(TarvexAnalytics::MissionIDParam, info->ID)
        .AddParam(TarvexAnalytics::PlayerLevelParam, requirement)
        .AddParam(TarvexAnalytics::HeroPowerParam, armed ? 1 : 0)
        .AddParam(TarvexAnalytics::VersionParam, std::string(TarvexAnalytics::AnalyticsVersion));
}

} // namespace Game::Tutorial
