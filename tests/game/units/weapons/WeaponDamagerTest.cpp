/*
 * Tests how a weapon trigger turns the colliders inside it into blows, mostly through the
 * WeaponScene fixture. A test places units with MoveTo, which runs a frame so that physics sees
 * them, calls SetEnable and reads the blows from the journal. The damage record is shared with the
 * weapon, so a type changed after the weapon is built counts at the next switching. TakeJournal
 * empties the journal as it reads, leaving later checks only the newer blows. MakeWeapon replaces
 * the whole hero, so filters and listeners set on the old weapon go with it while the units stay.
 */
#include "WeaponScene.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

namespace Game::Units::Weapons::Testing {
namespace {

TEST(WeaponDamagerDamageInfoTest, TheAmountOfAUseComesFromTheFactorHalvesGoingToTheEvenInteger) {
    Halvo::Testing::TestWorld world;
    Runtime::Random::Shared().InitState(11);
    WeaponDamager* weapon = Engine::SceneObject::Create("Sword")->AddComponent<WeaponDamager>();
    struct Case {
        float min, max, factor, changeHP;
    };
    // The amount is min + (max - min) * factor, with the factor first held to 0..1. 10..20 at 0.25
    // gives 12.5, which goes to 12, and at 0.75 gives 17.5, which goes to 18; -5..0 at 0.5 gives
    // -2.5 and so -2. Factors 1.7 and -1 end at the bounds, 20 and 10.
    const Case cases[] = {{10, 20, 0.25f, 12}, {10, 20, 0.75f, 18}, {10, 20, 1.7f, 20},
                          {10, 20, -1.0f, 10}, {-5, 0, 0.5f, -2},   {0, 7, 0.5f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " at " << c.factor);
        auto record = std::make_shared<ChangeHPInfo>(nullptr, ReasonChangeHP::Player, TypeChangeHP::Decrease, c.min,
                                                     c.max, nullptr);
        record->Factor = c.factor;
        weapon->SetDamageInfo(record);
        EXPECT_EQ(record->ChangeHP, c.changeHP);
        EXPECT_GE(record->Factor, 0.0f);
        EXPECT_LE(record->Factor, 1.0f);
    }
}

TEST_F(WeaponScene, SwitchingOnHitsEveryoneInsideOnceLaterEnteredFirst) {
    HealthController* first = Unit("first");
    HealthController* second = Unit("second");
    // The sword sits at x 0.5 and is 4 wide, so it covers -1.5 to 2.5, and both 0.5-wide boxes are
    // well inside.
    MoveTo(first, 1.0f);
    MoveTo(second, 1.5f);
    EXPECT_TRUE(journal.empty()) << "an idle weapon deals nothing";

    weapon->SetEnable(true);
    EXPECT_EQ(TakeJournal(), (Journal{"second 10", "first 10"}));
    EXPECT_TRUE(weapon->IsDamaged());
    world.Tick(0.02, 5);
    EXPECT_TRUE(journal.empty()) << "staying inside earns no more blows";

    weapon->SetEnable(true);
    EXPECT_EQ(TakeJournal(), (Journal{"second 10", "first 10"})) << "each switching on is a new swing";
    weapon->SetEnable(false);
    EXPECT_FALSE(weapon->IsDamaged());
    // Entering an idle weapon is still recorded: late gets no blow now but comes first in the next
    // swing as the newest.
    HealthController* late = Unit("late");
    MoveTo(late, 0.0f);
    EXPECT_TRUE(journal.empty());
    weapon->SetEnable(true);
    EXPECT_EQ(TakeJournal(), (Journal{"late 10", "second 10", "first 10"}));
}

TEST_F(WeaponScene, AColliderTakesOneBlowPerSwitchingHoweverOftenItComesBack) {
    struct Case {
        bool once;
        Journal reentry;
        Journal nextSwitching;
    };
    // The flag costs the returner two blows, the one on re-entry and the one at the next
    // switching. Without it the walker is listed again and, as the later arrival, is hit before
    // the stayer.
    const Case cases[] = {
        {true, {}, {"stayer 10"}},
        {false, {"walker 10"}, {"walker 10", "stayer 10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.once ? "once" : "every entry");
        weapon->OnceAttakWeapon = c.once;
        HealthController* stayer = Unit("stayer");
        HealthController* walker = Unit("walker");
        MoveTo(stayer, 0.0f);
        weapon->SetEnable(true);
        MoveTo(walker, 1.0f);
        EXPECT_EQ(TakeJournal(), (Journal{"stayer 10", "walker 10"})) << "entering a live weapon is a blow";
        MoveTo(walker, 50.0f);
        MoveTo(walker, 1.0f);
        EXPECT_EQ(TakeJournal(), c.reentry);
        weapon->SetEnable(true);
        EXPECT_EQ(TakeJournal(), c.nextSwitching) << "with once, the returner is not listed as inside";
        // One weapon serves both cases, so it is switched off and emptied of the old units before
        // the flag changes.
        weapon->SetEnable(false);
        Engine::Object::DestroyImmediate(&stayer->sceneObject());
        Engine::Object::DestroyImmediate(&walker->sceneObject());
    }
}

TEST_F(WeaponScene, TargetListsAndTheSideCheckerDecideWhoIsHit) {
    struct Case {
        const char* name;
        bool withChecker;
        float checkerScale;
        const char* targets; // "none", "other", "enemy"
        TypeChangeHP type;
        bool hit;
    };
    const Case cases[] = {
        {"no filter", false, 1.0f, "none", TypeChangeHP::Decrease, true},
        {"not a target", false, 1.0f, "other", TypeChangeHP::Decrease, false},
        {"a target", false, 1.0f, "enemy", TypeChangeHP::Decrease, true},
        {"a super attack hits past the targets", false, 1.0f, "other", TypeChangeHP::SuperAttackDecrease, true},
        {"a checker of scale +1 faces left: the enemy on the right is behind", true, 1.0f, "none",
         TypeChangeHP::Decrease, false},
        {"a checker of scale -1 faces right", true, -1.0f, "none", TypeChangeHP::Decrease, true},
        {"the checker counts for super attacks too", true, 1.0f, "none", TypeChangeHP::SuperAttackDecrease, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWeapon(c.withChecker ? R"({"_baseSideChecker": {"ref": 3}})" : "{}");
        // The checker object is part of the hero in every case, but counts only where
        // _baseSideChecker refers to it.
        checker->SetLocalScale({c.checkerScale, 1.0f, 1.0f});
        HealthController* enemy = Unit("enemy");
        MoveTo(enemy, 1.0f);
        auto targets = std::make_shared<WeaponDamager::ColliderList>();
        const std::string filter = c.targets;
        // For "other" a list is set and stays empty. An empty list shuts the enemy out of an
        // ordinary attack, while no list at all lets it be hit.
        if (filter != "none")
            weapon->SetTargets(targets);
        if (filter == "enemy")
            targets->emplace_back(enemy->GetComponent<Engine::Physics2D::Collider2D>()); // after SetTargets: read live
        record->TypeChangeHP = c.type;
        weapon->SetEnable(true);
        EXPECT_EQ(TakeJournal(), c.hit ? Journal{"enemy 10"} : Journal{});
        Engine::Object::DestroyImmediate(&enemy->sceneObject());
    }
}

TEST_F(WeaponScene, OnlyValidCollidersOffTheIgnoredLayersAreTakenIn) {
    MakeWeapon(R"({"_ignoreLayers": [3]})");
    weapon->SetEnable(true);
    HealthController* hero2 = Unit("player", GameLayer::Player);
    HealthController* enemy = Unit("enemy");
    MoveTo(hero2, 1.0f);
    // A solid box without a receiver, and one the unit does not list (added after it was created).
    Engine::SceneObject* rock = Engine::SceneObject::Create("Rock");
    rock->AddComponent<Engine::Physics2D::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    Engine::SceneObject* cape = Engine::SceneObject::Create("Cape", &enemy->sceneObject());
    cape->AddComponent<Engine::Physics2D::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    world.Tick();
    EXPECT_TRUE(journal.empty());
    MoveTo(enemy, 1.0f);
    EXPECT_EQ(TakeJournal(), Journal{"enemy 10"}) << "one blow, for the body only";
    // This switching goes through the list of those inside, so it also shows that the rejected
    // colliders were not stored there.
    weapon->SetEnable(true);
    EXPECT_EQ(TakeJournal(), Journal{"enemy 10"});
}

TEST_F(WeaponScene, ReceiversGetAPrivateCopyAndTheSideLandsInTheSharedRecord) {
    // The function changes the copy made for a receiver. Two switchings must give 20 and 20;
    // doubling the shared record instead would give 20, then 40, and leave its ChangeHP at 40.
    weapon->RegisterChangeAttackFunc([](ChangeHPInfo& outgoing) -> ChangeHPInfo& {
        outgoing.ChangeHP *= 2.0f;
        return outgoing;
    });
    HealthController* right = Unit("right");
    MoveTo(right, 1.0f);
    weapon->SetEnable(true);
    weapon->SetEnable(true);
    EXPECT_EQ(TakeJournal(), (Journal{"right 20", "right 20"})) << "changes never pile up";
    EXPECT_EQ(record->ChangeHP, 10.0f);
    EXPECT_EQ(record->SideType, FlyDamageSideType::Left) << "the attacker stands to the target's left";

    // At -1 the box is still inside the sword, whose left edge is at -1.5, but it is now on the
    // other side of the hero at the origin, so the side flips.
    MoveTo(right, -1.0f);
    weapon->SetEnable(true);
    EXPECT_EQ(record->SideType, FlyDamageSideType::Right);
    EXPECT_EQ(right->GetLastAttackLeftSide(), FlyDamageSideType::Right);
}

TEST_F(WeaponScene, AScopedChangeFunctionWorksWhileItsSubscriptionLastsAndOutlivesTheWeapon) {
    const ChangeHPFunc doubled = [](ChangeHPInfo& outgoing) -> ChangeHPInfo& {
        outgoing.ChangeHP *= 2.0f;
        return outgoing;
    };
    HealthController* right = Unit("right");
    MoveTo(right, 1.0f);
    {
        // The function is withdrawn when the block ends, so the first switching deals 10 * 2 = 20
        // and the second a plain 10.
        Runtime::ScopedSubscription subscription = weapon->RegisterChangeAttackFuncScoped(doubled);
        weapon->SetEnable(true);
    }
    weapon->SetEnable(true);
    EXPECT_EQ(TakeJournal(), (Journal{"right 20", "right 10"}));

    Runtime::ScopedSubscription outlived = weapon->RegisterChangeAttackFuncScoped(doubled);
    // Destroys the old weapon while the subscription to it is still held. No expectation follows:
    // the test passes if Reset completes normally.
    MakeWeapon("{}");
    outlived.Reset(); // the old weapon went first: nothing to withdraw
}

TEST_F(WeaponScene, BlockedDamagedAndPeaceModeReportWhatTheLastSwitchingDid) {
    HealthController* enemy = Unit("enemy");
    MoveTo(enemy, 1.0f);
    int hits = 0;
    weapon->SetActionHit([&hits] { ++hits; });

    weapon->SwitchPeaceMode(true);
    weapon->SetEnable(true);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(weapon->IsDamaged());
    EXPECT_TRUE(weapon->IsBlocked()) << "no answers count as blocked";
    weapon->SwitchPeaceMode(false);

    struct Case {
        const char* name;
        bool block;
        bool ignore;
        bool blocked;
    };
    // An ignored blow still counts as damage dealt and not as blocked; of the two flags only the
    // block changes IsBlocked.
    const Case cases[] = {
        {"applied", false, false, false}, {"blocked", true, false, true}, {"ignored", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enemy->SetDamageBlock(c.block);
        enemy->SetDamageIgnore(c.ignore);
        weapon->SetEnable(true);
        EXPECT_TRUE(weapon->IsDamaged());
        EXPECT_EQ(weapon->IsBlocked(), c.blocked);
        // Switching off brings back the state of no answers, so the result of a swing has to be
        // read while the weapon is still on.
        weapon->SetEnable(false);
        EXPECT_TRUE(weapon->IsBlocked());
        EXPECT_FALSE(weapon->IsDamaged());
        enemy->SetDamageBlock(false);
        enemy->SetDamageIgnore(false);
    }
    EXPECT_EQ(hits, 3) << "the hit listener hears blocked blows too";
}

TEST_F(WeaponScene, IsFinishKillAsksTheEnemiesInsideAboutTheBaseRecord) {
    HealthController* player = Unit("player", GameLayer::Player);
    player->SetHealthPoints(5.0f);
    MoveTo(player, 1.0f);
    EXPECT_FALSE(weapon->IsFinishKill()) << "only enemies count";
    HealthController* enemy = Unit("enemy");
    // Exactly the record's amount: 10 points against 10 damage already counts as a kill. The
    // weapon is not switched on in this test, as being inside an idle one is enough.
    enemy->SetHealthPoints(10.0f);
    MoveTo(enemy, 1.5f);
    EXPECT_TRUE(weapon->IsFinishKill());
    enemy->SetDamageBlock(true);
    EXPECT_FALSE(weapon->IsFinishKill());
}

TEST_F(WeaponScene, ASuperAttackSwitchingRestartsTheSwingTween) {
    Engine::ComponentRegistry::Register<Engine::Tween::TweenAnimation>("TweenAnimation");
    MakeWeapon(R"({"_supperAttackAnimation": {"ref": 4}})", R"(, {"type": "TweenAnimation", "id": 4})");
    auto* swing = weapon->GetComponent<Engine::Tween::TweenAnimation>();
    ASSERT_NE(swing, nullptr);
    // Twelve frames of 0.1 s make 1.2 s, past the tween's end. It must be at rest here, or playing
    // later would not prove a restart.
    world.Tick(0.1, 12); // the authored one-second tween plays out
    ASSERT_FALSE(swing->tween().IsPlaying());

    weapon->SetEnable(true);
    EXPECT_FALSE(swing->tween().IsPlaying()) << "an ordinary swing leaves it";
    record->TypeChangeHP = TypeChangeHP::SuperAttackDecrease;
    weapon->SetEnable(false);
    EXPECT_FALSE(swing->tween().IsPlaying()) << "switching off leaves it";
    weapon->SetEnable(true);
    EXPECT_TRUE(swing->tween().IsPlaying());
}

TEST_F(WeaponScene, AWeaponWithoutARecordDealsNothingAndSaysSoOnce) {
    MakeWeapon("{}");
    // MakeWeapon hands over the fixture's record, so the null has to be set after it.
    weapon->SetDamageInfo(nullptr);
    HealthController* enemy = Unit("enemy");
    MoveTo(enemy, 1.0f);
    weapon->SetEnable(true);
    weapon->SetEnable(true);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1) << ::testing::PrintToString(log.Messages());
}

} // namespace
} // namespace Game::Units::Weapons::Testing
