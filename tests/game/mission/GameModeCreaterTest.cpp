/*
 * Checks which mode controller GameModeCreater makes for each mission type number, and when it
 * makes none. The fixture writes the number into a progress record, wraps the record in a
 * CreateModeInfo and passes that to CreateMode. The tests then use dynamic casts to find the
 * concrete class and its family, event or tournament.
 */
#include "game/GameModeCreater.h"

#include "data/global/MissionProgressModel.h"
#include "game/modes/BigRacingEventModeController.h"
#include "game/modes/BogatyrTournamentModeController.h"
#include "game/modes/DefeatGuardModeController.h"
#include "game/modes/DestroyModeController.h"
#include "game/modes/EnemyKillModeController.h"
#include "game/modes/HorseOnThroneEventModeController.h"
#include "game/modes/KillMeleeEnemyModeController.h"
#include "game/modes/KillRangeEnemyModeController.h"
#include "game/modes/KillSuperAttackModeController.h"
#include "game/modes/LittleFancyKnyazModeControlle.h"
#include "game/modes/LookingForYouthModeController.h"
#include "game/modes/PupZemliEventController.h"
#include "game/modes/RacingModeController.h"
#include "game/modes/RaidModeController.h"
#include "game/modes/StealGoldGamumuModeController.h"
#include "game/modes/StorylineModeController.h"
#include "game/modes/UseHelperModeController.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace Game::GameModes {
namespace {

using Metagame::MetagameTablesData::Events::GameEventType;

// A null mode gives false. A class derived from Mode also passes, so this tells apart the rows
// only as far as the classes do not derive from one another.
template <class Mode> bool Is(const IGameModeController* mode) {
    return dynamic_cast<const Mode*>(mode) != nullptr;
}

class GameModeCreaterTest : public ::testing::Test {
protected:
    // Takes a plain int so that tests can also ask for numbers outside the table. The record is
    // the only thing filled in; the other seven arguments are null, so creating a mode must not
    // need them.
    std::unique_ptr<IGameModeController> Create(int type) {
        record.MissionType = static_cast<Metagame::MissionType>(type);
        const CreateModeInfo info(nullptr, &record, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        return creater.CreateMode(&info);
    }

    Game::MissionProgressModel record;
    GameModeCreater creater;
};

// The table fixes both the class and the family of each number: 6 to 13 are tournament modes,
// while 2 to 5 and 14 to 16 are event modes that also report their own event type. Types 0 and 1
// belong to neither family.
TEST_F(GameModeCreaterTest, EachMissionTypeGetsTheModeOfItsRow) {
    const struct {
        int type;
        std::function<bool(const IGameModeController*)> is;
        std::optional<GameEventType> eventType;
    } rows[] = {
        {0, Is<StorylineModeController>, std::nullopt},
        {1, Is<RaidModeController>, std::nullopt},
        {2, Is<BigRacingEventModeController>, GameEventType::BigRacing},
        {3, Is<HorseOnThroneEventModeController>, GameEventType::HorseOnThrone},
        {4, Is<BogatyrTournamentModeController>, GameEventType::BogatyrTournament},
        {5, Is<LookingForYouthModeController>, GameEventType::LookingForYouth},
        {6, Is<RacingModeController>, std::nullopt},
        {7, Is<DefeatGuardModeController>, std::nullopt},
        {8, Is<EnemyKillModeController>, std::nullopt},
        {9, Is<DestroyModeController>, std::nullopt},
        {10, Is<KillSuperAttackModeController>, std::nullopt},
        {11, Is<KillMeleeEnemyModeController>, std::nullopt},
        {12, Is<KillRangeEnemyModeController>, std::nullopt},
        {13, Is<UseHelperModeController>, std::nullopt},
        {14, Is<StealGoldGamumuModeController>, GameEventType::StealGoldGamumu},
        {15, Is<LittleFancyKnyazModeControlle>, GameEventType::LittleFancyKnyaz},
        {16, Is<PupZemliEventController>, GameEventType::PupZemli},
    };
    for (const auto& row : rows) {
        const auto mode = Create(row.type);
        ASSERT_NE(mode, nullptr) << row.type;
        EXPECT_TRUE(row.is(mode.get())) << row.type;
        const auto* event = dynamic_cast<const GameEventModeController*>(mode.get());
        EXPECT_EQ(event != nullptr, row.eventType.has_value()) << row.type;
        // The check above does not stop the test when it fails, so both sides are tested again
        // before they are dereferenced.
        if (event && row.eventType) {
            EXPECT_EQ(event->GetGameEventType(), *row.eventType) << row.type;
        }
        EXPECT_EQ(dynamic_cast<const GameTournementsModeController*>(mode.get()) != nullptr,
                  row.type >= 6 && row.type <= 13)
            << row.type;
    }
    // Both modes live until the end of this statement, so equal addresses could not come from
    // freed memory being used again. Two null results would fail here too.
    EXPECT_NE(Create(0), Create(0)) << "a new mode on every call";
}

// The numbers 17 and -1 lie just past either end of the table. A missing info and an info without
// a record must likewise give null instead of failing.
TEST_F(GameModeCreaterTest, NoModeOutsideTheTableWithoutARecordOrOnceDisposed) {
    for (int type : {17, 18, -1})
        EXPECT_EQ(Create(type), nullptr) << type;
    EXPECT_EQ(creater.CreateMode(nullptr), nullptr);
    const CreateModeInfo noRecord(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(creater.CreateMode(&noRecord), nullptr);

    // Comes last because the creator makes no more modes afterwards: type 0, which works in the
    // test above, now gives null.
    creater.Dispose();
    EXPECT_EQ(Create(0), nullptr);
}

} // namespace
} // namespace Game::GameModes
