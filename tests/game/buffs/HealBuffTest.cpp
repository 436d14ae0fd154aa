/*
 * Wounds a unit, attaches a healing object to it and steps time by hand to check that one heal
 * comes at once, none later, and that the object goes soon after its delay.
 */
#include "game/buffs/HealBuff.h"
#include "game/buffs/Registration.h"
#include "game/units/HealthController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Json.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HealBuffTest, WithACountOfOneItHealsOnceAndGoesAfterItsDelay) {
    Halvo::Testing::TestWorld world;
    Game::Buffs::RegisterTypes();
    auto* unit = Engine::SceneObject::Create("Unit")->AddComponent<Game::Units::HealthController>();
    unit->SetHealthPoints(100.0f);
    Game::Units::ChangeHPInfo wound;
    // This change takes health away, so the unit is at 50 and the heal of 10 brings it to 60.
    wound.ChangeHP = 50.0f;
    unit->ReciveChangerHP(wound, nullptr);

    auto* buff = Engine::SceneObject::Create("Heal")->AddComponent<Game::Buffs::HealBuff>();
    std::string error;
    ASSERT_TRUE(Engine::ComponentRegistry::Find("HealBuff")
                    ->read(Runtime::Json::parse(R"({"_count": 1, "_delay": 1, "_restoreHP": 10})"), *buff, error))
        << error;
    // Turns false once the object is destroyed, where a raw pointer would dangle.
    const Engine::ObjectRef<Engine::SceneObject> object(&buff->sceneObject());
    buff->ApplyTarget(unit->sceneObject());
    EXPECT_EQ(buff->transform().parent(), &unit->transform());
    EXPECT_FLOAT_EQ(unit->GetCurrentHealthPoint(), 60.0f) << "the first heal comes at once";

    // 1/32 has an exact binary form, so 32 ticks add up to 1 s without rounding at the edge of the
    // delay.
    constexpr double frame = 1.0 / 32.0;
    world.Tick(frame, 32);
    EXPECT_TRUE(object) << "still there right after the delay";
    world.Tick(frame, 4); // 0.125 s
    EXPECT_FALSE(object) << "gone 0.1 s later";
    EXPECT_FLOAT_EQ(unit->GetCurrentHealthPoint(), 60.0f) << "one heal only";
}

} // namespace
