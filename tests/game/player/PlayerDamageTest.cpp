/*
 * Takes a hero through damage, death and resurrection and checks health, statistics, sounds, HUD
 * offers and emeralds along the way. Hits go through the health controller, which answers whether
 * it received, blocked or ignored them, and the player reacts to the change. On death the path
 * runs from TryResurrect, which only puts an offer before the window, to the offer's callback,
 * which pays and revives. The last fixture runs the hero's state machine for the same path, so
 * there the offer comes by itself as frames pass. Further tests cover peace mode and the debug
 * switches.
 */
#include "data/global/PlayerStatistics.h"
#include "game/player/DeathState.h"
#include "game/player/IdleState.h"
#include "game/player/Player.h"
#include "game/player/ResurrectEffect.h"
#include "game/player/ReviveState.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/Scenario.h"
#include "tests/common/battle/GameControllerDouble.h"
#include "tests/common/battle/InventoryDouble.h"
#include "tests/common/battle/SoundManagerDouble.h"
#include "tests/game/player/CombatTestScene.h"
#include "tests/game/player/PlayerTestScene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game::Player {
namespace {

using Units::ChangeHPInfo;
using Units::ReasonChangeHP;
using Units::TypeChangeHP;

// The hero template with fall damage (10% of maximum health at the threshold speed) and a resurrect tint.
std::string HeroJson(float fallDamageSpeed) {
    // The threshold is pasted into the JSON as a number, so each speed needs its own template
    // text. The effect sits on a child and is reached by its id, like the components of the root.
    return R"({"objects": [{"name": "Hero", "components": [
  {"type": "Rigidbody2D", "id": 1, "fields": {"gravityScale": 0}},
  {"type": "HealthController", "id": 2},
  {"type": "BodyDouble", "id": 3},
  {"type": "Player", "fields": {"RigidBody": {"ref": 1}, "_healthController": {"ref": 2},
                                "_physicsController": {"ref": 3}, "_resurrectEffect": {"ref": 4},
                                "_fallDamage": {"ReasonChange": 2, "ChangeHP": 0.1},
                                "_fallDamageSpeed": )" +
           std::to_string(fallDamageSpeed) + R"(}}],
  "children": [{"name": "Tint", "components": [{"type": "ResurrectEffect", "id": 4}]}]}]})";
}

// Length of one frame in seconds: 50 frames make a second.
constexpr double kFrame = 0.02;

// A hero of 200 health points made by Init, hearing its own health changes, with every sound it plays recorded.
class PlayerDamageTest : public ::testing::Test {
protected:
    PlayerDamageTest() {
        Testing::RegisterHeroTypes();
        sounds = Engine::SceneObject::Create("Sounds")->AddComponent<Halvo::Testing::SoundManagerDouble>();
        for (PlayerSoundType type : {PlayerSoundType::TakeDamage, PlayerSoundType::Damage_Phrase,
                                     PlayerSoundType::Revive_Phrase, PlayerSoundType::Death}) {
            // Each sound type gets a model of its own, so the pointer recorded on playing tells
            // which sound it was.
            soundModels[type] = std::make_shared<Sound::SoundModel>();
            settings.SoundModelInfos().push_back({type, soundModels[type], PlayType::PlayInstantly});
        }
        game.settings = &settings;
        // Emeralds are the money for resurrections; 20 of them cover the four bought in the price
        // test, 3 + 4 + 5 + 5 = 17.
        game.inventoryDouble = std::make_unique<Halvo::Testing::InventoryDouble>();
        game.inventoryDouble->emeralds =
            std::make_unique<Metagame::MetagameTablesData::InventoryItems::InventoryItem>("emerald", 20);
    }

    // Reads a template for the wanted threshold and points player, health and tint at the new
    // hero. It resets neither the statistics nor the recorded sounds, so a test that loops over
    // cases clears them itself.
    void Spawn(float fallDamageSpeed = 10.0f, float maxHealth = 200.0f) {
        heroTemplate = Testing::ReadTemplate(HeroJson(fallDamageSpeed).c_str(), "DamageHero.prefab.json");
        ASSERT_NE(heroTemplate, nullptr);
        player = Testing::InitHero(*heroTemplate, game, settings, statistics, maxHealth);
        ASSERT_NE(player, nullptr);
        health = player->GetComponent<Units::HealthController>();
        tint = player->GetComponentInChildren<Effects::ResurrectEffect>(true);
    }

    // Sends one hit from the left through the same entry as real damage and passes back the
    // controller's answer, which separates a blocked hit from an ignored one.
    Units::RecieveDamageType Hit(ReasonChangeHP reason, float amount, TypeChangeHP type = TypeChangeHP::Decrease,
                                 std::shared_ptr<Units::SideEffectDamage> sideEffect = nullptr) {
        ChangeHPInfo change(std::move(sideEffect), reason, type, amount, 1.0f, Units::FlyDamageSideType::Left);
        return health->ReciveChangerHP(change, nullptr);
    }

    // Turns types into the recorded pointers. The result is compared as a list, so order and
    // repeats count.
    std::vector<const Sound::SoundModel*> Sounds(std::initializer_list<PlayerSoundType> types) {
        std::vector<const Sound::SoundModel*> models;
        for (PlayerSoundType type : types)
            models.push_back(soundModels[type].get());
        return models;
    }

    // Needs an inventory: a test that resets inventoryDouble must not call this.
    std::int32_t Emeralds() const { return game.inventoryDouble->emeralds->Count(); }
    void Frame(int frames = 1) { scenario.Tick(kFrame, frames); }
    // Adding 0.5 rounds to the nearest frame. 0.9 / 0.02 may come out just under 45 in binary, and
    // a plain cast would then lose a frame.
    void Seconds(double seconds) { Frame(static_cast<int>(seconds / kFrame + 0.5)); }

    // Built first and destroyed last, so the scene objects made by the constructor and the tests
    // live inside its lifetime.
    Halvo::Testing::Scenario scenario;
    std::unique_ptr<Engine::Template> heroTemplate;
    PlayerSettingsModel settings;
    Halvo::Testing::GameControllerDouble game;
    ::Game::Statistics::PlayerStatistics statistics;
    Halvo::Testing::SoundManagerDouble* sounds = nullptr;
    std::map<PlayerSoundType, std::shared_ptr<Sound::SoundModel>> soundModels;
    Player* player = nullptr;
    Units::HealthController* health = nullptr;
    Effects::ResurrectEffect* tint = nullptr;
};

TEST_F(PlayerDamageTest, FallDamageGrowsWithTheSquareOfTheLandingSpeedFromTheThresholdOn) {
    struct Case {
        const char* name;
        float threshold;
        float speed;
        float lost;
    };
    // At the threshold the loss is a tenth of the maximum: 25 of 250. At 1.5 times the speed it is
    // 25 x 1.5 x 1.5 = 56.25, cut to 56; the maximum of 250 is what makes the cut visible. A
    // threshold of 0 turns fall damage off, however fast the landing.
    for (const Case& c :
         {Case{"exactly at the threshold", 10.0f, 10.0f, 25.0f},
          Case{"at 1.5 times it, truncated", 10.0f, 15.0f, 56.0f}, Case{"just below it", 10.0f, 9.99f, 0.0f},
          Case{"a template without a threshold speed", 0.0f, 100.0f, 0.0f}}) {
        SCOPED_TRACE(c.name);
        // Emptied in place before Spawn, so each case counts from zero in the same object that the
        // hero is given.
        statistics = {};
        sounds->played.clear();
        Spawn(c.threshold, 250.0f);
        player->ApplyFallDamage(c.speed);
        EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), 250.0f - c.lost);
        EXPECT_FLOAT_EQ(statistics.FallDamage, c.lost);
        // A fall plays the phrase alone, without the TakeDamage sound that an enemy's hit adds.
        EXPECT_EQ(sounds->played, c.lost > 0.0f ? Sounds({PlayerSoundType::Damage_Phrase}) : Sounds({}));
    }
}

TEST_F(PlayerDamageTest, OnlyAFallStrictlyFasterThanTheThresholdLandsHard) {
    Spawn(10.0f);
    // Falling is a negative y velocity. At exactly 10 the hero does not yet count as landing hard,
    // although ApplyFallDamage already takes health at that speed: one comparison is strict, the
    // other is not.
    player->RigidBody.Get()->SetVelocity({0.0f, -10.0f});
    EXPECT_FALSE(player->IsWillFallDamage());
    player->RigidBody.Get()->SetVelocity({0.0f, -10.5f});
    EXPECT_TRUE(player->IsWillFallDamage());
    Spawn(0.0f);
    // Ten times the other hero's limit, and still no hard landing, since a threshold of 0 switches
    // the check off.
    player->RigidBody.Get()->SetVelocity({0.0f, -100.0f});
    EXPECT_FALSE(player->IsWillFallDamage());
}

TEST_F(PlayerDamageTest, DamageCountsByItsSourceAndSoundsWhileHealsAndTheHerosOwnCostsPassSilently) {
    using S = ::Game::Statistics::PlayerStatistics;
    struct Case {
        ReasonChangeHP reason;
        TypeChangeHP type;
        // Points to the statistics field that must grow; null marks a change that is neither
        // counted nor heard.
        float S::*counter;
    };
    for (const Case& c : {Case{ReasonChangeHP::Enemy, TypeChangeHP::Decrease, &S::EnemyDamage},
                          Case{ReasonChangeHP::Trap, TypeChangeHP::Decrease, &S::TrapDamage},
                          Case{ReasonChangeHP::EnemyHelper, TypeChangeHP::Decrease, &S::HelperDamage},
                          Case{ReasonChangeHP::Heal, TypeChangeHP::Increase, nullptr},
                          Case{ReasonChangeHP::UseSuperAttack, TypeChangeHP::Decrease, nullptr},
                          Case{ReasonChangeHP::PoisonDebuff, TypeChangeHP::Decrease, nullptr}}) {
        SCOPED_TRACE(Runtime::EnumName(c.reason));
        statistics = {};
        sounds->played.clear();
        Spawn();
        // Brings the hero to 150 first, so that a heal of 12 can show as 162; at full health it
        // would be lost in the clamp. Damage of 12 gives 138.
        Hit(ReasonChangeHP::Debug, 50.0f);
        // Cleared a second time, after the spawn and the preparing hit, so only the sounds of the
        // tested change are compared.
        sounds->played.clear();
        EXPECT_EQ(Hit(c.reason, 12.0f, c.type), Units::RecieveDamageType::Recieve);
        EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), c.type == TypeChangeHP::Increase ? 162.0f : 138.0f);
        // Adding up the four counters shows that the amount went into one of them and was not
        // counted twice.
        const float counted =
            statistics.EnemyDamage + statistics.TrapDamage + statistics.HelperDamage + statistics.FallDamage;
        EXPECT_FLOAT_EQ(counted, c.counter ? 12.0f : 0.0f);
        if (c.counter) {
            EXPECT_FLOAT_EQ(statistics.*c.counter, 12.0f);
        }
        EXPECT_EQ(sounds->played,
                  c.counter ? Sounds({PlayerSoundType::TakeDamage, PlayerSoundType::Damage_Phrase}) : Sounds({}));
    }
}

TEST_F(PlayerDamageTest, AStunningHitStunsTheHeroForItsStunTimeButABlockedOneDoesNothing) {
    Spawn();
    player->StunTime = 1.0f;
    auto stun = std::make_shared<Units::SideEffectDamage>(Units::SideEffectDamageType::Stun, nullptr);
    // A blocked hit must drop its side effect too, along with the counting and the sounds.
    health->SetDamageBlock(true);
    EXPECT_EQ(Hit(ReasonChangeHP::Enemy, 10.0f, TypeChangeHP::Decrease, stun), Units::RecieveDamageType::Block);
    EXPECT_FALSE(player->IsStun);
    EXPECT_FLOAT_EQ(statistics.EnemyDamage, 0.0f);
    EXPECT_TRUE(sounds->played.empty());

    health->SetDamageBlock(false);
    Hit(ReasonChangeHP::Enemy, 10.0f, TypeChangeHP::Decrease, stun);
    EXPECT_TRUE(player->IsStun);
    // Checks both sides of the stun time of 1 s: still stunned at 0.9 s, free at 1.1 s.
    Seconds(0.9);
    EXPECT_TRUE(player->IsStun);
    Seconds(0.2);
    EXPECT_FALSE(player->IsStun);
}

TEST_F(PlayerDamageTest, DamageIsBlockedDuringASuperAttackAndHalfASecondAfterIt) {
    Spawn();
    player->SetDamageBlock(true);
    EXPECT_EQ(Hit(ReasonChangeHP::Enemy, 10.0f), Units::RecieveDamageType::Block);
    // Releasing the block only starts its last half second: a hit at 0.4 s is still blocked, one
    // at 0.6 s gets through. Of the three hits one costs health, 200 - 10 = 190.
    player->SetDamageBlock(false);
    Seconds(0.4);
    EXPECT_EQ(Hit(ReasonChangeHP::Enemy, 10.0f), Units::RecieveDamageType::Block);
    Seconds(0.2);
    EXPECT_EQ(Hit(ReasonChangeHP::Enemy, 10.0f), Units::RecieveDamageType::Recieve);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), 190.0f);
}

TEST_F(PlayerDamageTest, EachResurrectionCostsTheNextPriceAndBringsTheHeroBackAtHalfHealth) {
    auto events = Halvo::Testing::RecordingBackEnd::Install();
    Spawn();
    ASSERT_NE(tint, nullptr);
    EXPECT_FALSE(tint->enabled()) << "the tint shows only after a resurrection";
    std::int32_t expectedEmeralds = 20;
    // With no tables given, the price climbs 3, 4, 5 and then stays at the last one. The emeralds
    // go 20, 17, 13, 8, 3.
    const std::int32_t prices[] = {3, 4, 5, 5};
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("resurrection " + std::to_string(round + 1));
        player->Kill();
        ASSERT_TRUE(player->IsDead());
        // Only makes the offer. Nothing is paid and the hero stays dead until the window calls
        // offer.resurrect.
        player->TryResurrect();
        ASSERT_EQ(game.gui.resurrectOffers.size(), std::size_t(round + 1));
        // A reference into the list, good only until the next offer is added; each round takes a
        // new one.
        auto& offer = game.gui.resurrectOffers.back();
        EXPECT_EQ(offer.price, prices[round]);
        EXPECT_EQ(offer.money, expectedEmeralds);
        ASSERT_TRUE(offer.resurrect);
        offer.resurrect();
        expectedEmeralds -= prices[round];
        EXPECT_EQ(Emeralds(), expectedEmeralds);
        EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), 100.0f);
        EXPECT_FALSE(player->IsDead());
        EXPECT_TRUE(tint->enabled());
        // A hero just brought back ignores hits, which is a different answer from the Block of a
        // super attack.
        EXPECT_EQ(Hit(ReasonChangeHP::Enemy, 10.0f), Units::RecieveDamageType::Ignore);
        // Waits until the tint is over, so that the next round's Kill meets a hero without it.
        Seconds(3.1);
        EXPECT_FALSE(tint->enabled());
    }
    EXPECT_EQ(statistics.UseReviveCount, 4);
    EXPECT_EQ(game.inventoryDouble->removals,
              (std::vector<std::string>{"remove 3 SpendInMission", "remove 4 SpendInMission", "remove 5 SpendInMission",
                                        "remove 5 SpendInMission"}));
    ASSERT_EQ(events->size(), 4u);
    EXPECT_EQ((*events)[0].name, "resurrect_with_price");
    // The index counts from 0, so the fourth resurrection is reported as 3 with the repeated price
    // of 5.
    EXPECT_EQ((*events)[0].Get<std::int32_t>("resurect_index"), 0);
    EXPECT_EQ((*events)[0].Get<std::int32_t>("resurect_price"), 3);
    EXPECT_EQ((*events)[3].Get<std::int32_t>("resurect_index"), 3);
    EXPECT_EQ((*events)[3].Get<std::int32_t>("resurect_price"), 5);
    // No death sound is among them: each Kill is undone before a frame runs, so the death state
    // has no chance to start.
    EXPECT_EQ(sounds->played, Sounds({PlayerSoundType::Revive_Phrase, PlayerSoundType::Revive_Phrase,
                                      PlayerSoundType::Revive_Phrase, PlayerSoundType::Revive_Phrase}));
}

TEST_F(PlayerDamageTest, TheOfferTellsTheWindowThePriceAndTheEmeraldsTheMissionHas) {
    struct Case {
        const char* name;
        std::int32_t emeralds;
        bool inventory;
    };
    for (const Case& c :
         {Case{"short of the price", 2, true}, Case{"exactly the price", 3, true}, Case{"no inventory", 0, false}}) {
        SCOPED_TRACE(c.name);
        // The offers live in the game double, not in the hero, and would pile up from case to
        // case.
        game.gui.resurrectOffers.clear();
        if (c.inventory) {
            game.inventoryDouble = std::make_unique<Halvo::Testing::InventoryDouble>();
            game.inventoryDouble->emeralds =
                std::make_unique<Metagame::MetagameTablesData::InventoryItems::InventoryItem>("emerald", c.emeralds);
        } else {
            game.inventoryDouble.reset();
        }
        Spawn();
        player->Kill();
        player->TryResurrect();
        ASSERT_EQ(game.gui.resurrectOffers.size(), 1u);
        EXPECT_EQ(game.gui.resurrectOffers[0].price, 3);
        // The offer is made even when the money is short. The window gets price and money and has
        // to compare them; without an inventory the money is 0.
        EXPECT_EQ(game.gui.resurrectOffers[0].money, c.emeralds);
        EXPECT_TRUE(player->IsDead()) << "only the window's accept brings the hero back";
    }
}

TEST_F(PlayerDamageTest, AMissionWhoseSettingsListNoPriceSellsNoResurrection) {
    game.data = std::make_unique<Metagame::MetagameTablesData::MetagameData>();
    game.data->Settings = std::vector<Metagame::MetagameTablesData::SettingData>{{"ResurrectPrices", ""}};
    Spawn();
    // A price of 0 means that nothing is for sale, not that the resurrection is free.
    EXPECT_EQ(player->GetActualResurrectPrice(), 0);
    player->Kill();
    player->TryResurrect();
    ASSERT_EQ(game.gui.resurrectOffers.size(), 1u);
    EXPECT_FALSE(game.gui.resurrectOffers[0].resurrect) << "the window leads to the fail window";
    ASSERT_TRUE(game.gui.resurrectOffers[0].changeScene);
    // Even a direct call must do nothing here: the hero stays dead after a frame and no emeralds
    // are taken.
    player->Resurrect();
    Frame();
    EXPECT_TRUE(player->IsDead());
    EXPECT_EQ(Emeralds(), 20);
}

TEST_F(PlayerDamageTest, ResurrectionSettingsComeFromTheTables) {
    game.data = std::make_unique<Metagame::MetagameTablesData::MetagameData>();
    // The prices are one string split at the semicolon: 7 for the first resurrection, 9 for the
    // next. The factor gives 200 x 0.25 = 50 health, and the last row shortens the protection to 1
    // s, so a hit after 1.1 s is received.
    game.data->Settings = std::vector<Metagame::MetagameTablesData::SettingData>{
        {"ResurrectPrices", "7;9"}, {"ResurrectKoef", "0.25"}, {"GodModeAfterResurrect", "1"}};
    Spawn();
    EXPECT_EQ(player->GetActualResurrectPrice(), 7);
    player->Kill();
    player->Resurrect();
    EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), 50.0f);
    EXPECT_EQ(player->GetActualResurrectPrice(), 9);
    Seconds(1.1);
    EXPECT_FALSE(tint->enabled());
    EXPECT_EQ(Hit(ReasonChangeHP::Enemy, 10.0f), Units::RecieveDamageType::Recieve);
}

TEST_F(PlayerDamageTest, RefusingLeavesTheFailedMissionThroughTheMissionController) {
    // Set to 2 so that the number can be found again in the "adaptive 0 2" call below.
    statistics.UseHealCount = 2;
    Spawn();
    player->Kill();
    player->TryResurrect();
    ASSERT_EQ(game.gui.resurrectOffers.size(), 1u);
    game.gui.resurrectOffers[0].changeScene(Game::NavigationMapType::ToMap);
    // The order matters: the recommendation, the difficulty record and the failed mission are
    // reported first, and the scene changes last.
    EXPECT_EQ(game.calls, (std::vector<std::string>{"recommendation FailRecomendation", "adaptive 0 2", "complete Fail",
                                                    "scene ToMap"}));
}

TEST_F(PlayerDamageTest, TheFailRecordCarriesTheMissionsAdvertChoicesAndTheLeaveAction) {
    game.advertising = true;
    game.interstitial = true;
    game.recommendation = true;
    game.noAdverts = true;
    game.tournament = true;
    Spawn();
    GameModes::MissionFailInfo info = player->GetMissionFailInfo();
    EXPECT_TRUE(info.ItemsRevertInfo.AdvertisingEnable);
    EXPECT_TRUE(info.ItemsRevertInfo.NeedShowInterstitialAds);
    EXPECT_TRUE(info.ItemsRevertInfo.ShowSubscriptionRecomendation);
    EXPECT_TRUE(info.ItemsRevertInfo.AdvertisingSkip);
    EXPECT_TRUE(info.ItemsRevertInfo.IsTournamentMode);
    EXPECT_TRUE(info.ItemsRevertInfo.ItemRevertInfos.empty()) << "no potion or bomb equipped";
    EXPECT_FALSE(info.openFinishWindow);
    ASSERT_TRUE(info.openScene);
    // The record carries a working action: calling it reaches the mission controller with the
    // scene that was asked for.
    info.openScene(Game::NavigationMapType::Restart);
    EXPECT_EQ(game.calls.back(), "scene Restart");

    game.advertising = game.interstitial = game.recommendation = game.noAdverts = game.tournament = false;
    // Asked for again after the switches changed: the record is filled from the mission at each
    // call and not kept from the first one.
    info = player->GetMissionFailInfo();
    EXPECT_FALSE(info.ItemsRevertInfo.AdvertisingEnable || info.ItemsRevertInfo.NeedShowInterstitialAds ||
                 info.ItemsRevertInfo.ShowSubscriptionRecomendation || info.ItemsRevertInfo.AdvertisingSkip ||
                 info.ItemsRevertInfo.IsTournamentMode);
}

TEST_F(PlayerDamageTest, DebugSwitches) {
    Spawn();
    player->PreKill();
    EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), 1.0f);
    EXPECT_TRUE(sounds->played.empty()) << "a debug kill is no damage taken";
    player->Kill();
    EXPECT_TRUE(player->IsDead());

    // The first hero is dead, so the rest of the test goes on with a new one.
    Spawn();
    player->SwitchGodMode(true);
    EXPECT_EQ(Hit(ReasonChangeHP::Enemy, 10.0f), Units::RecieveDamageType::Ignore);
    player->SwitchGodMode(false);
    EXPECT_EQ(Hit(ReasonChangeHP::Enemy, 10.0f), Units::RecieveDamageType::Recieve);

    player->SwitchFlyMode(true);
    EXPECT_TRUE(player->IsFlyMode());
    // Flying takes the rigid body out of the simulation, and leaving the mode has to put it back.
    EXPECT_FALSE(player->RigidBody.Get()->simulated());
    Engine::UI::AxisEventData stick;
    // Far enough down to count as a move down in normal mode. The same stick is used again after
    // flying to show that, and then no further fly move may be recorded.
    stick.moveVector = {0.5f, -0.9f};
    player->Move(stick);
    auto* body = player->GetComponent<Testing::BodyDouble>();
    ASSERT_EQ(body->flyMoves.size(), 1u);
    EXPECT_FLOAT_EQ(body->flyMoves[0].x, 0.5f);
    EXPECT_FLOAT_EQ(body->flyMoves[0].y, -0.9f);
    EXPECT_TRUE(player->TryMoveRight);
    EXPECT_FALSE(player->TryMoveDown) << "the stick flies the body and does nothing else";
    player->SwitchFlyMode(false);
    EXPECT_TRUE(player->RigidBody.Get()->simulated());
    player->Move(stick);
    EXPECT_EQ(body->flyMoves.size(), 1u);
    EXPECT_TRUE(player->TryMoveDown);
}

using PlayerPeaceModeTest = Testing::CombatTest;

TEST_F(PlayerPeaceModeTest, InPeaceModeTheHerosWeaponHurtsNoOne) {
    Units::HealthController* wolf = nullptr;
    Engine::Physics2D::Collider2D* contact = Enemy("Wolf", &wolf);
    body->targets.emplace_back(contact);
    player->SetupCommonAttackWeapon();
    // The contact is made while the weapon is still off, so it is remembered without a blow, and
    // switching the weapon on is what would strike.
    player->weaponDamager()->OnTriggerEnter2D(*contact);
    player->SwitchPeaceMode(true);
    player->EnableWeapon(true);
    EXPECT_FLOAT_EQ(wolf->GetCurrentHealthPoint(), 100.0f);
    // Off and on again makes a new swing. The wolf is still in contact, so it is hit without
    // touching the weapon anew: 100 - 10 = 90.
    player->EnableWeapon(false);
    player->SwitchPeaceMode(false);
    player->EnableWeapon(true);
    EXPECT_FLOAT_EQ(wolf->GetCurrentHealthPoint(), 90.0f);
}

// The hero's own machine: death wins over every other transition, and the revive state follows a resurrection.
class DeathStateTest : public PlayerDamageTest {
protected:
    // Looks at the real type of the current state; a type derived from State would match as well.
    template <class State> bool In() const {
        return dynamic_cast<State*>(player->stateMachine()->currentState()) != nullptr;
    }
    // Frames until the next resurrection offer, at most 200.
    int FramesUntilOffer() {
        const std::size_t offers = game.gui.resurrectOffers.size();
        int frames = 0;
        // The limit of 200 frames, 4 s, ends the wait when no offer comes; the result is then 200
        // and the caller's checks fail instead of hanging.
        while (frames < 200 && game.gui.resurrectOffers.size() == offers) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(DeathStateTest, TheDeadHeroWaitsTheTimeoutThenOffersResurrectionOnce) {
    Spawn();
    // Drops what Spawn sent to the HUD, so "controls off" can be compared as the only call.
    game.gui.calls.clear();
    player->Kill();
    Frame();
    ASSERT_TRUE(In<PlayerStateMachine::DeathState>());
    EXPECT_EQ(game.gui.calls, std::vector<std::string>{"controls off"});
    // Entering the death state freezes the body, locks the stamina and plays the death sound, all
    // within the one frame that has run.
    EXPECT_TRUE(player->IsKinematic());
    EXPECT_FALSE(player->CanUseStaminaPoints);
    EXPECT_EQ(sounds->played, Sounds({PlayerSoundType::Death}));
    // The extra 1 is the frame already run before the count began. The upper bound leaves three
    // frames for the state change and for rounding.
    const double waited = (FramesUntilOffer() + 1) * kFrame;
    EXPECT_GE(waited, 1.0 - 1e-6) << "not before the hero's timeout";
    EXPECT_LE(waited, 1.0 + 3 * kFrame + 1e-6);
    // Two more seconds, twice the timeout, would show an offer that is repeated.
    Seconds(2.0);
    EXPECT_EQ(game.gui.resurrectOffers.size(), 1u);
    EXPECT_TRUE(In<PlayerStateMachine::DeathState>()) << "refused or unanswered, the hero stays dead";
}

TEST_F(DeathStateTest, AcceptingRevivesTheHeroAndTheNextDeathOffersAgainAtTheNextPrice) {
    Spawn();
    // On the ground: the machine goes from the revive state back to standing.
    player->IsGrounded = true;
    for (std::int32_t price : {3, 4}) {
        SCOPED_TRACE(price);
        player->Kill();
        // The offer comes from the death state as frames pass; the test does not call TryResurrect
        // itself.
        FramesUntilOffer();
        ASSERT_FALSE(game.gui.resurrectOffers.empty());
        EXPECT_EQ(game.gui.resurrectOffers.back().price, price);
        // Cleared so that the "controls on" checked at the end must come from this revival.
        game.gui.calls.clear();
        game.gui.resurrectOffers.back().resurrect();
        EXPECT_FALSE(player->IsDead());
        // Accepting revives the hero at once, but the machine changes state only when the next
        // frame runs.
        Frame();
        EXPECT_TRUE(In<PlayerStateMachine::ReviveState>());
        // Without an animator the revive clip ends after its bounded wait.
        Seconds(3.1);
        EXPECT_TRUE(In<PlayerStateMachine::IdleState>());
        EXPECT_EQ(game.gui.calls.back(), "controls on");
        // Undoes the lock that the death state set, so the hero can roll again.
        EXPECT_TRUE(player->CanUseStaminaPoints);
    }
    // One offer for each death; the revival itself adds none.
    EXPECT_EQ(game.gui.resurrectOffers.size(), 2u);
}

} // namespace
} // namespace Game::Player
