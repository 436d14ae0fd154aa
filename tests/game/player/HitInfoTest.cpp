/*
 * Parses hit and damage-zone records from inline JSON with Runtime::ReadValue and checks the
 * fields that come out, including a hit whose _damageInfo is absent. It also pins down ownership:
 * copying a HitInfo gives a second handle to the same damage record.
 */
#include "game/player/HitInfo.h"

#include "platform/runtime/Json.h"
#include "game/player/BasePlayerProfileInfo.h"
#include "game/player/DamageZoneInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace Game::Player {
namespace {

TEST(HitInfoTest, SettingsReadHitsAndZonesAndHitCopiesShareTheirRecord) {
    std::vector<HitInfo> hits;
    std::string error;
    ASSERT_TRUE(Runtime::ReadValue(Runtime::Json::parse(R"([
        {"_hitType": 1, "_damageInfo": {"ReasonChange": 1, "MinChangeHP": 30, "MaxChangeHP": 40}},
        {"_hitType": 2}])"),
                                   hits, error))
        << error;
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].HitType(), HitType::SuperAttack);
    EXPECT_EQ(hits[0].DamageInfo()->ReasonChange, Units::ReasonChangeHP::Player);
    EXPECT_EQ(hits[0].DamageInfo()->MaxChangeHP, 40.0f);
    EXPECT_EQ(hits[1].HitType(), HitType::RollAttack);
    ASSERT_NE(hits[1].DamageInfo(), nullptr) << "a hit without an authored record still has one";

    // The copy is const, yet its record stays writable because DamageInfo() hands out a pointer.
    // The 33 written through the copy is read back through hits[0], so a ChangeHP set on one copy
    // shows in the other.
    const HitInfo copy = hits[0];
    copy.DamageInfo()->ChangeHP = 33.0f;
    EXPECT_EQ(hits[0].DamageInfo()->ChangeHP, 33.0f) << "the settings' record is shared, not copied";

    DamageZoneInfo zone;
    ASSERT_TRUE(
        Runtime::ReadValue(Runtime::Json::parse(R"({"Radius": 2.5, "DamagePercent": 0.5, "Once": true})"), zone, error))
        << error;
    EXPECT_EQ(zone.Radius, 2.5f);
    EXPECT_EQ(zone.DamagePercent, 0.5f);
    EXPECT_TRUE(zone.Once);
    EXPECT_FALSE(BasePlayerProfileInfo{}.Enable);
}

} // namespace
} // namespace Game::Player
