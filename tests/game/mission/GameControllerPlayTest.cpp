/*
 * Checks what the mission controller does while a level is being played: counting gold, charging
 * from altars, choosing the player's helper and handing out tournament tokens. Rewards arrive in
 * two stages. The controller acts and an icon flight is asked of the HUD, whose double stores it
 * in `rewardFlights`; the test then calls the flight's `landed` to play the HUD's part, and the
 * delayed effects must appear at that moment and not before. Templates and factories are handed
 * over in the callback of CreateController.
 */
#include "tests/game/mission/MissionTestSupport.h"

#include "data/inventory/Inventory.h"
#include "data/models/InventoryItem.h"
#include "data/models/ItemType.h"
#include "data/tables/MetagameData.h"
#include "data/tables/PlayerHelperData.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/StrengthOakBuff.h"
#include "game/player/SoundModelInfo.h"
#include "platform/animation/Animation.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

namespace Game::Testing {
namespace {

using Level::RewardType;
using Metagame::MissionType;
using Metagame::MetagameTablesData::InventoryItems::InventoryItem;

// A gold-effect template of the scene: its clip player plays "Common" or "Bloom".
Effects::GameRewardEffect* MakeRewardEffect(const std::string& name) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    auto* animation = object->AddComponent<Engine::Animation::Animation>();
    // The names must match `_common` and `_bloom` below, as the tests ask the clip player for them
    // by name.
    animation->Clips = {"Common", "Bloom"};
    auto* effect = object->AddComponent<Effects::GameRewardEffect>();
    effect->_animation = animation;
    effect->_common = "Common";
    effect->_bloom = "Bloom";
    // A template stays inactive, so an active effect found in the scene is a copy taken from it.
    object->SetActive(false);
    return effect;
}

class GameControllerPlayTest : public ::testing::Test {
protected:
    // The mission type is set before the controller is created, so the controller starts with it.
    // The hero appears some frames later, and the tests that use this need him, hence the wait.
    GameController& Start(MissionType type, const std::function<void(GameController&)>& configure = {}) {
        world.CreateRoot();
        world.mission->MissionType = type;
        GameController& controller = world.CreateController(configure);
        world.battle.StepUntil([&] { return controller.IsPlayerSpawned(); }, 20);
        return controller;
    }

    MissionWorld world;
};

TEST(GameControllerRewardTest, TakeRewardCountsAtOnceAndRaisesTheCounterWhenTheIconLands) {
    struct Case {
        RewardType type;
        std::int32_t MissionRewardInfo::*counter;
        const char* clip;
        std::optional<Player::PlayerSoundType> phrase;
    };
    // The counter is a pointer to the record's field that the reward should raise. Null marks the
    // types that carry no gold, for which the test expects no count, flight or phrase. An enemy
    // with a helper charge still counts as enemy gold.
    const Case cases[] = {
        {RewardType::Enemy, &MissionRewardInfo::GoldEnemy, "Common", std::nullopt},
        {RewardType::Destructible, &MissionRewardInfo::GoldDestructible, "Common",
         Player::PlayerSoundType::DestructItem_Phrase},
        {RewardType::Gold, &MissionRewardInfo::GoldBag, "Bloom", Player::PlayerSoundType::TakeItem_Phrase},
        {RewardType::EnemyWithPlayerHelperCharge, &MissionRewardInfo::GoldEnemy, "Common", std::nullopt},
        {RewardType::CommonChest, nullptr, nullptr, std::nullopt},
        {RewardType::TournamentModeKillEnemy, nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.type));
        // A new world for each case keeps counters, pooled effects, flights and played sounds from
        // carrying over into the next.
        MissionWorld fresh;
        // Each phrase its own sound model, played at once.
        auto destruct = std::make_shared<Sound::SoundModel>();
        auto take = std::make_shared<Sound::SoundModel>();
        fresh.battle.settings().SoundModelInfos() = {
            {Player::PlayerSoundType::DestructItem_Phrase, destruct, Player::PlayType::PlayInstantly},
            {Player::PlayerSoundType::TakeItem_Phrase, take, Player::PlayType::PlayInstantly}};
        fresh.CreateRoot();
        fresh.mission->MissionType = MissionType::Story;
        // With 10 already there, an enemy reward of 5 must leave 15, so adding can be told from
        // overwriting. The total raised also differs from the amount added.
        fresh.mission->MissionRewardModel.GoldEnemy = 10;
        Effects::GameRewardEffect* proto = MakeRewardEffect("GoldEffect");
        std::vector<std::tuple<RewardType, std::int32_t, std::int32_t>> raised;
        GameController& controller = fresh.CreateController([&](GameController& created) {
            created._rewardEffectProto = proto;
            created._refreshRewardEvent.AddListener(
                [&raised](RewardType type, std::int32_t total, std::int32_t amount) {
                    raised.emplace_back(type, total, amount);
                });
        });
        fresh.battle.Step();
        // A copy, not a reference, since the comparisons below need the values from before the
        // reward.
        const MissionRewardInfo before = fresh.mission->MissionRewardModel;

        controller.TakeReward(c.type, 5, {3.0f, 1.0f, 0.0f});

        if (!c.counter) {
            EXPECT_EQ(fresh.mission->MissionRewardModel.GoldEnemy, before.GoldEnemy);
            EXPECT_EQ(fresh.mission->MissionRewardModel.GoldDestructible, before.GoldDestructible);
            EXPECT_EQ(fresh.mission->MissionRewardModel.GoldBag, before.GoldBag);
            // One second is as long as the gold cases below take to launch their icon, so an empty
            // list here means that no flight is coming.
            fresh.battle.StepSeconds(1.0);
            EXPECT_TRUE(fresh.hud->rewardFlights.empty());
            EXPECT_TRUE(fresh.sounds->played.empty());
            continue;
        }
        // Checked before any frame runs: the gold is in the record even if the icon never gets to
        // land.
        EXPECT_EQ(fresh.mission->MissionRewardModel.*(c.counter), before.*(c.counter) + 5);
        // The full list of played sounds is compared, so a phrase played twice, or played for a
        // reward that has none, fails as well.
        const std::vector<const Sound::SoundModel*> phrases =
            c.phrase ? std::vector<const Sound::SoundModel*>{c.phrase == Player::PlayerSoundType::TakeItem_Phrase
                                                                 ? take.get()
                                                                 : destruct.get()}
                     : std::vector<const Sound::SoundModel*>{};
        EXPECT_EQ(fresh.sounds->played, phrases);

        // The effect shows at the pick-up place with its look, then its icon flies and it goes back to the pool.
        const auto shown = Engine::Object::FindObjectsOfType<Effects::GameRewardEffect>();
        // The template is excluded by address and pooled effects by their inactive state, which
        // leaves the copy now on show.
        const auto playing = std::find_if(shown.begin(), shown.end(), [&](Effects::GameRewardEffect* effect) {
            return effect != proto && effect->sceneObject().activeSelf();
        });
        ASSERT_NE(playing, shown.end());
        EXPECT_TRUE((*playing)->_animation->IsPlaying(c.clip));
        EXPECT_FLOAT_EQ((*playing)->transform().position().x, 3.0f);
        // The icon leaves somewhere in the second half of this second: nothing has flown after 0.5
        // and exactly one flight exists after 1.0. An effect template with a longer change time
        // would need longer steps here.
        fresh.battle.StepSeconds(0.5);
        EXPECT_TRUE(fresh.hud->rewardFlights.empty()) << "the flight waits the effect's change time";
        fresh.battle.StepSeconds(0.5);
        ASSERT_EQ(fresh.hud->rewardFlights.size(), 1u);
        EXPECT_EQ(fresh.hud->rewardFlights[0].type, static_cast<std::int32_t>(c.type));
        // The effect is switched off but not destroyed, so the pointer found earlier can still be
        // asked.
        EXPECT_FALSE((*playing)->sceneObject().activeSelf());
        EXPECT_TRUE(raised.empty()) << "the counter moves when the icon lands";

        fresh.hud->rewardFlights[0].landed();
        const MissionRewardInfo& now = fresh.mission->MissionRewardModel;
        ASSERT_EQ(raised.size(), 1u);
        // The event carries the reward's type, the sum of the three gold counters with the new 5
        // already in it, and the 5 itself.
        EXPECT_EQ(raised[0], std::make_tuple(c.type, now.GoldEnemy + now.GoldDestructible + now.GoldBag, 5));
    }
}

TEST_F(GameControllerPlayTest, GoldWithoutAnEffectTemplateCountsButNeitherFliesNorRaises) {
    GameController& controller = Start(MissionType::Story);
    std::int32_t raised = 0;
    controller._refreshRewardEvent.AddListener([&raised](RewardType, std::int32_t, std::int32_t) { ++raised; });
    controller.TakeReward(RewardType::Gold, 4, {});
    // Long enough for a flight to have started if there were an effect, going by the timing in the
    // test above.
    world.battle.StepSeconds(1.0);
    EXPECT_EQ(world.mission->MissionRewardModel.GoldBag, 4);
    EXPECT_TRUE(world.hud->rewardFlights.empty());
    EXPECT_EQ(raised, 0);
}

TEST_F(GameControllerPlayTest, AltarsAndHelperChargesActWhenTheirIconLands) {
    GameController& controller = Start(MissionType::Story);
    Player::Player* hero = controller.GetCurrentPlayer();
    ASSERT_NE(hero, nullptr);
    int effects = 0;
    // The flight is asked for at once, without an effect and without a frame passing. The pick-up
    // statistic and the caller's action both wait for the landing.
    controller.UseSuperAttackAltar({1.0f, 2.0f, 0.0f}, [&effects] { ++effects; });
    ASSERT_EQ(world.hud->rewardFlights.size(), 1u);
    EXPECT_EQ(world.hud->rewardFlights[0].type, static_cast<std::int32_t>(RewardType::UseSupperAttackAltar));
    EXPECT_EQ(controller.GetPlayerStatistics().PickSuperAttackCount, 0);
    world.hud->rewardFlights[0].landed();
    EXPECT_EQ(controller.GetPlayerStatistics().PickSuperAttackCount, 1);
    EXPECT_EQ(effects, 1);

    controller.IncrementPlayerHelperCharge({});
    // The double keeps flights that have landed, so the new one is the second entry.
    ASSERT_EQ(world.hud->rewardFlights.size(), 2u);
    EXPECT_EQ(world.hud->rewardFlights[1].type, static_cast<std::int32_t>(RewardType::EnemyWithPlayerHelperCharge));
    world.hud->rewardFlights[1].landed(); // no helper in this mission: nothing to charge
}

// The sample tables' first helper item whose level row names an ability item that has a row too.
struct HelperItems {
    std::string helper;
    std::string ability;
};
std::optional<HelperItems> FindHelper(const Metagame::MetagameTablesData::MetagameData& tables) {
    using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperData;
    // Goes through the items in table order and takes the first match. Null entries and other item
    // types are skipped, and so is a helper whose ability has no item row, since the tests need
    // both halves. With no match the result is empty, which the caller asserts against.
    for (const auto* item : tables.GetGameItems()) {
        if (!item || item->GetItemType() != Metagame::MetagameTablesData::ItemType::PlayerHelperItem)
            continue;
        // Level 1, the same level at which Hold puts the items into the inventory. The cast gives
        // null for a row of another kind.
        const auto* row = dynamic_cast<const PlayerHelperData*>(item->GetItemData(1));
        if (row && tables.GetGameItem(row->PlayerHelperAbilityID()))
            return HelperItems{item->ID(), row->PlayerHelperAbilityID()};
    }
    return std::nullopt;
}

// The root's inventory holding only `held` of the helper and ability items, each at level 1.
void Hold(Data::GlobalData& root, const std::vector<std::pair<std::string, bool>>& held) {
    auto& items = root.saveLoad().GetSaveLoadData()->GetInventory()->Items();
    // Everything with these prefixes goes first, whatever the sample save held, so an equipped
    // helper from there cannot be chosen instead of the one under test.
    std::erase_if(items, [](const auto& entry) {
        return entry->ID().starts_with("Helper_") || entry->ID().starts_with("Ability_");
    });
    for (const auto& [id, equipped] : held) {
        auto entry = std::make_shared<InventoryItem>(id, 1);
        entry->SetEquiped(equipped);
        items.push_back(entry);
    }
}

TEST(GameControllerHelperTest, TheChosenHelperGetsItsAbilityAndTheButton) {
    // Bit flags, combined per case: Helper | Equipped | Ability is 7, and Ability alone is 4.
    // Equipped has an effect only together with Helper, because it describes that item.
    enum Held { Helper = 1, Equipped = 2, Ability = 4 };
    struct Case {
        const char* name;
        int held;
        MissionType type;
        // "helper": the helper's own id.
        std::string tournamentHelper;
        bool helperOn;
    };
    // Outside a tournament the equipped helper counts. In a tournament the record's ID does: the
    // fifth case works with a helper that is not equipped, and the last gets none although one is
    // equipped, as "Helper_None" names no item.
    const Case cases[] = {
        {"equipped helper", Helper | Equipped | Ability, MissionType::Story, "", true},
        {"no helper item", Ability, MissionType::Story, "", false},
        {"helper not equipped", Helper | Ability, MissionType::Story, "", false},
        {"no ability item", Helper | Equipped, MissionType::Story, "", false},
        {"tournament helper", Helper | Ability, MissionType::Tournament_Mode_KillEnemy, "helper", true},
        {"tournament helper naming no item", Helper | Equipped | Ability, MissionType::Tournament_Mode_KillEnemy,
         "Helper_None", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionWorld world;
        Data::GlobalData& root = world.CreateRoot();
        const auto helper = FindHelper(*root.GetMetagameData());
        ASSERT_TRUE(helper.has_value()) << "the sample tables have no player helper with an ability";
        std::vector<std::pair<std::string, bool>> held;
        if (c.held & Helper)
            held.emplace_back(helper->helper, (c.held & Equipped) != 0);
        if (c.held & Ability)
            held.emplace_back(helper->ability, false);
        Hold(root, held);
        world.mission->MissionType = c.type;
        // The real ID is known only once the tables have been searched, so the case table uses the
        // word "helper" in its place.
        world.mission->MissionTournamentModel.PlayerHelperID =
            c.tournamentHelper == "helper" ? helper->helper : c.tournamentHelper;
        auto factory = std::make_unique<AbilityFactoryDouble>();
        // Taken before the factory is moved into the controller; after that the shared list is the
        // test's way to see what was created.
        const auto created = factory->created;
        GameController& controller =
            world.CreateController([&](GameController& made) { made.SetAbilityFactory(std::move(factory)); });
        world.battle.StepUntil([&] { return controller.IsPlayerSpawned(); }, 20);

        const auto& calls = world.hud->calls;
        // Counting to exactly one also catches a button that is switched twice while the mission
        // starts.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), c.helperOn ? "helper on" : "helper off"), 1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "helper info"), c.helperOn ? 1 : 0);
        EXPECT_EQ(created->size(), c.helperOn ? 1u : 0u);
        InventoryItem* chosen = controller.GetPlayerHelperItem();
        // Without its ability item the helper is still the chosen one; it just has nothing to use.
        const bool chosenHelper = c.helperOn || (c.held & Equipped && !(c.held & Ability));
        // In the case without an ability item `held` is 3: Equipped is set and Ability is not, so
        // the helper's ID is expected although the button is off. In the last case `held` is 7, so
        // the second half of the condition is false and an empty ID is expected.
        EXPECT_EQ(chosen ? chosen->ID() : std::string(), chosenHelper ? helper->helper : std::string());
        if (c.helperOn) {
            // The double's buff on the hero's own object shows that the ability was applied and
            // not merely created.
            EXPECT_NE(controller.GetCurrentPlayer()->sceneObject().GetComponent<BuffDouble>(), nullptr);
        }
    }
}

TEST(GameControllerHelperTest, TheControllersOwnFactoryBuildsTheAbilityWithTheAuthoredEffectSettings) {
    MissionWorld world;
    Data::GlobalData& root = world.CreateRoot();
    Hold(root, {{"Helper_Bear", true}, {"Ability_Bear", false}}); // the bear's oak strength
    world.mission->MissionType = MissionType::Story;
    const auto settings = std::make_unique<Buffs::BuffEffectsSettings>();
    // No ability factory is set here, unlike in the test above, so the controller has to use its
    // own and the real buff component must end up on the hero.
    GameController& controller =
        world.CreateController([&](GameController& made) { made._buffEffectsSettings = settings.get(); });
    world.battle.StepUntil([&] { return controller.IsPlayerSpawned(); }, 20);

    const auto& calls = world.hud->calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "helper on"), 1);
    EXPECT_NE(controller.GetCurrentPlayer()->sceneObject().GetComponent<Buffs::StrengthOakBuff>(), nullptr);
    EXPECT_EQ(controller.GetBuffEffectSettings(), settings.get());
}

} // namespace
} // namespace Game::Testing

namespace Game::Testing {
namespace {

TEST(GameControllerTokenTest, TournamentTokensFlyFromTheirOwnTemplateAndRunTheirActionOnLanding) {
    MissionWorld world;
    world.CreateRoot();
    world.mission->MissionType = MissionType::Tournament_Mode_Destroy;
    Effects::GameRewardEffect* chest = MakeRewardEffect("ChestEffect");
    Effects::GameRewardEffect* token = MakeRewardEffect("TokenEffect");
    GameController& controller = world.CreateController([&](GameController& created) {
        // Two templates with different names, so that the copies can be traced back: a found chest
        // must use the first and a destroyed object the second.
        created._chestRewardEffectProto = chest;
        created._tournamentTokenEffectProto = token;
    });
    world.battle.Step();
    int landed = 0;

    // The actions add 1 and 10, so the final 11 means that both ran exactly once; a chest action
    // run twice, for example, would give 12.
    controller.InitTournamentToken(RewardType::TournamentModeFoundChest, {}, [&landed] { landed += 1; });
    controller.InitTournamentToken(RewardType::TournamentModeDestroyDestractable, {}, [&landed] { landed += 10; });
    const auto active = [](Effects::GameRewardEffect* proto) {
        const auto all = Engine::Object::FindObjectsOfType<Effects::GameRewardEffect>();
        return std::count_if(all.begin(), all.end(), [proto](Effects::GameRewardEffect* effect) {
            // A copy's name begins with the name of its template. This works because neither
            // "ChestEffect" nor "TokenEffect" is the beginning of the other.
            return effect != proto && effect->sceneObject().activeSelf() &&
                   effect->sceneObject().name().starts_with(proto->sceneObject().name());
        });
    };
    EXPECT_EQ(active(chest), 1);
    EXPECT_EQ(active(token), 1);
    world.battle.StepSeconds(1.0);
    ASSERT_EQ(world.hud->rewardFlights.size(), 2u);
    // Both icons are in flight by now, yet neither action may have run before the landing.
    EXPECT_EQ(landed, 0);
    for (auto& flight : world.hud->rewardFlights)
        flight.landed();
    EXPECT_EQ(landed, 11);
}

} // namespace
} // namespace Game::Testing
