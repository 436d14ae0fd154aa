/*
 * Follows a hero's potions, bombs and helper charges from the equipped inventory items through the
 * battle limits to their use. Most tests run over a real inventory behind an adapter; one swaps in
 * a scripted potion inventory and another has none. Spawn replaces the hero, which takes its
 * counts anew, so the inventory and the settings must be ready before it. A use is then checked in
 * several places: the hero's own count, the inventory, the statistics and the HUD records. The
 * last test checks the icon loader by itself.
 */
#include "game/player/Player.h"

#include "data/global/PlayerStatistics.h"
#include "game/player/CatalogueIconLoader.h"
#include "game/player/PlayerInventoryAdapter.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/common/battle/BattleScenario.h"
#include "tests/common/battle/GameControllerDouble.h"
#include "tests/data/inventory/InventoryTestSupport.h"
#include "tests/game/player/PlayerTestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Game::Player {
namespace {

using Metagame::MetagameTablesData::ItemType;
using Metagame::MetagameTablesData::MetagameData;
using Metagame::MetagameTablesData::SettingData;
using Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;
using Metagame::MetagameTablesData::InventoryItems::GameItem;
using Metagame::MetagameTablesData::InventoryItems::HeroParamType;
using Metagame::MetagameTablesData::InventoryItems::InventoryItem;
using Metagame::MetagameTablesData::InventoryItems::LaboratoryItem;
using UI::Elements::BombState;
using UI::Elements::RefreshType;
using UI::Elements::StateRefresher;

// The hero with a bomb weapon template: a blast of radius 1.
constexpr const char* BombHeroTemplateJson = R"({"objects": [{"name": "Hero", "components": [
  {"type": "Rigidbody2D", "id": 1, "fields": {"gravityScale": 0}},
  {"type": "HealthController", "id": 2},
  {"type": "BodyDouble", "id": 3},
  {"type": "Player", "fields": {"RigidBody": {"ref": 1}, "_healthController": {"ref": 2},
                                "_physicsController": {"ref": 3}, "_bombWeaponProto": {"asset": "Tests/Bomb"}}}]}]})";

// The fixture registers this template under "Tests/Bomb", the asset path that _bombWeaponProto of
// the hero above names.
constexpr const char* BombTemplateJson = R"({"objects": [{"name": "Bomb", "components": [
  {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 1}}, {"type": "BombWeapon"}]}]})";

// The mission controller with a scripted answer to bomb aiming, keeping the marker's callback.
class GameControllerDouble : public Halvo::Testing::GameControllerDouble {
public:
    // Null stands for a mission without an inventory.
    IPlayerInventory* inventory() override { return playerInventory; }
    // The base call comes first and gets its own copy of the callback, so the aiming is still
    // recorded in calls before the move empties useAction. Switching the aiming off succeeds at
    // any time; switching it on succeeds only while enemiesShown is set. Each call overwrites
    // markerTap, the one that ends the aiming included.
    bool EnableBombAmmingAction(bool enable, BombUseAction useAction) override {
        Halvo::Testing::GameControllerDouble::EnableBombAmmingAction(enable, useAction);
        markerTap = std::move(useAction);
        return !enable || enemiesShown;
    }
    IPlayerInventory* playerInventory = nullptr;
    bool enemiesShown = true;
    BombUseAction markerTap;
};

// One equipped potion of a row the test writes, with the spends recorded.
class PotionInventoryDouble : public IPlayerInventory {
public:
    // The potion keeps a pointer to the row in this same object, so a test can change the row up
    // to the moment the hero reads it, and the double must not be copied or moved.
    PotionInventoryDouble() { potion.ItemDataList().push_back(&row); }
    InventoryItem* GetItemByCurrencyType(Metagame::CurrencyType) override { return nullptr; }
    std::vector<Metagame::Inventory::EquipedInfo> GetEquipedItems(Metagame::HeroType) override {
        return {{&held, &potion}};
    }
    // Only adds up the amounts asked for; the held item itself stays at 3.
    void RemoveItem(InventoryItem*, std::int32_t count, ChangeAmountReason) override { removed += count; }

    LaboratoryItem row;
    GameItem potion{"Potion", "potion", ItemType::PotionItem};
    // Three held, equal to the battle limit in the fixture's settings, so each hero starts with 3
    // potions.
    InventoryItem held{"Potion", 3};
    int removed = 0;
};

// A hero of 100 health points in a mission over a new player's inventory, which holds three of the first potion
// and of the first bomb, both equipped here; the battle takes at most 3 potions and 2 bombs.
class PlayerConsumablesTest : public Metagame::Inventory::Testing::InventoryTest {
protected:
    PlayerConsumablesTest() {
        Testing::RegisterHeroTypes();
        auto bomb = Engine::Template::Read(BombTemplateJson, "Bomb.prefab.json");
        EXPECT_TRUE(bomb.Ok()) << bomb.message();
        // The bomb is registered before the hero template that refers to it is read.
        Engine::Resources::AddOverride("Tests/Bomb", std::move(bomb.value()));
        heroTemplate = Testing::ReadTemplate(BombHeroTemplateJson, "Hero.prefab.json");
        Halvo::Testing::GiveStamina(settings, 100.0f);
        game.settings = &settings;
        game.data = std::make_unique<MetagameData>();
        // The tables hold text, so the limits and the threshold in percent are given as strings
        // and the hero has to parse them.
        game.data->Settings = std::vector<SettingData>{
            {"MaxHealCountInBattle", "3"}, {"MaxBombCountInBattle", "2"}, {"AutoHealByPercentHP", "50"}};
        // The inventory is filled before items are equipped by name, and the hero sees it only
        // through the adapter set last.
        InitQuiet();
        inventory.Equip("Potion_Heal_1");
        inventory.Equip("Bomb_Fire_1");
        game.playerInventory = &adapter;
    }

    // A new hero in place of the last one.
    void Spawn(float healthPoints = 100.0f) {
        // Destroyed at once and not at the end of a frame, so two heroes never act on the same
        // inventory and HUD in one tick.
        if (player)
            Engine::Object::DestroyImmediate(&player->sceneObject());
        player = Testing::InitHero(*heroTemplate, game, settings, statistics, healthPoints);
        ASSERT_NE(player, nullptr);
        health = player->GetComponent<Units::HealthController>();
    }

    void Damage(float amount) {
        Units::ChangeHPInfo hit(nullptr, Units::ReasonChangeHP::Enemy, Units::TypeChangeHP::Decrease, amount, 1.0f,
                                Units::FlyDamageSideType::Left);
        health->ReciveChangerHP(hit, nullptr);
    }
    float Health() const { return health->GetCurrentHealthPoint(); }

    std::unique_ptr<Engine::Template> heroTemplate;
    PlayerSettingsModel settings;
    // Holds on to the inventory of the base fixture, which is built before this member and
    // outlives it.
    PlayerInventoryAdapter adapter{inventory};
    GameControllerDouble game;
    ::Game::Statistics::PlayerStatistics statistics;
    Player* player = nullptr;
    Units::HealthController* health = nullptr;
};

TEST_F(PlayerConsumablesTest, ThePotionsOfTheBattleLimitAreDrunkAndSpentFromTheInventory) {
    Hold("Potion_Heal_1", 5);
    Spawn();
    // Five are held, but the battle's limit of 3 caps what the hero may drink.
    EXPECT_EQ(player->HealCount(), 3);
    EXPECT_EQ(player->healItem(), inventory.GetItem("Potion_Heal_1"));
    ASSERT_EQ(game.gui.healIcons.size(), 1u);
    EXPECT_EQ(game.gui.healIcons[0], player->healIconSetter());
    EXPECT_EQ(game.gui.healButton.back().PointCount, 3) << "the button starts with the battle's potions";
    int effects = 0;
    player->SetPlayHealEffectAction([&effects] { ++effects; });

    // 100 - 60 = 40, and a quarter of the maximum of 100 brings it to 65.
    Damage(60.0f);
    // Goes through the action the hero gave to the HUD button; the later potions call Heal
    // directly.
    game.gui.actions.heal();
    EXPECT_FLOAT_EQ(Health(), 65.0f) << "the first potion heals 25% of the maximum";
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(game.gui.healButton.back().PointCount, 2);
    EXPECT_TRUE(game.gui.healButton.back().WithCooldown);
    EXPECT_FLOAT_EQ(game.gui.healButton.back().PointCooldown, 2.0f);

    // Three rounds for the two potions left: 65 - 30 + 25 = 60, then 55, then 25 with nothing to
    // drink. The hero lives through all of them. No time passes in between, so the cooldown shown
    // on the button does not hold back a direct Heal.
    for (int i = 0; i < 3; ++i) {
        Damage(30.0f);
        player->Heal();
    }
    EXPECT_EQ(player->HealCount(), 0);
    EXPECT_EQ(Count("Potion_Heal_1"), 2) << "three potions drunk, three items spent";
    EXPECT_EQ(statistics.UseHealCount, 3);
    EXPECT_EQ(effects, 3);
    EXPECT_FALSE(player->HasHealing());

    // At full health, nothing is drunk.
    Hold("Potion_Heal_1", 5);
    // A new hero counts its potions afresh, 3 out of the 5 held, whatever the last one drank.
    Spawn();
    player->Heal();
    EXPECT_EQ(player->HealCount(), 3);
    EXPECT_EQ(Count("Potion_Heal_1"), 5);
}

TEST_F(PlayerConsumablesTest, AutoHealDrinksAtTheThresholdAtMostOncePerCooldown) {
    struct Case {
        float damage;
        bool drinks;
    };
    // Health 1000: 500 left is exactly half, 501 is 50.1%.
    const Case cases[] = {{500.0f, true}, {499.0f, false}, {900.0f, true}};
    world.Tick(0.1, 25); // the first potion is ready 2 s into the game
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // Tops the item up again, since a case that drinks takes one out of the inventory.
        Hold("Potion_Heal_1", 3);
        Spawn(1000.0f);
        Damage(c.damage);
        // Nobody calls Heal here; one tick is enough for the hero to look at its health and drink
        // by itself.
        world.Tick();
        EXPECT_EQ(player->HealCount(), c.drinks ? 2 : 3);
    }

    Hold("Potion_Heal_1", 3);
    Spawn(1000.0f);
    Damage(600.0f);
    world.Tick();
    ASSERT_EQ(player->HealCount(), 2);
    // The first potion gave 250, so health is 1000 - 600 + 250 - 400 = 250. That is far below
    // half, which leaves the cooldown as the only reason to wait.
    Damage(400.0f);
    // 18 ticks of 0.1 s make 1.8 s, still inside the cooldown; three more make 2.1 s.
    world.Tick(0.1, 18);
    EXPECT_EQ(player->HealCount(), 2) << "the cooldown of 2 s is not over";
    world.Tick(0.1, 3);
    EXPECT_EQ(player->HealCount(), 1);
}

TEST_F(PlayerConsumablesTest, APotionHealsByItsTypeAndOneThatCannotHealIsKept) {
    struct Case {
        HeroParamType type;
        float value;
        float healthAfter;
        int spent;
    };
    // 200 health points, 100 taken.
    const Case cases[] = {
        {HeroParamType::IncreaseValueHealth, 30.0f, 130.0f, 1},
        {HeroParamType::IncreasePercentHealth, 25.0f, 150.0f, 1},
        {HeroParamType::ApplyDamage, 25.0f, 100.0f, 0},
    };
    // Waits out the first 2 s of the game, as in the test above.
    world.Tick(0.1, 25);
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.type));
        PotionInventoryDouble potions;
        potions.row.SetHeroParamType(c.type);
        potions.row.SetParamValue(c.value);
        // Put in place before Spawn, because the hero reads its equipped items when it is set up.
        game.playerInventory = &potions;
        Spawn(200.0f);
        Damage(100.0f);
        player->Heal();
        // A value of 30 adds 30 points, while 25 percent is taken from the maximum of 200 and adds
        // 50. The third type heals nothing, so health, count and inventory all stay as they were.
        EXPECT_FLOAT_EQ(Health(), c.healthAfter);
        EXPECT_EQ(potions.removed, c.spent);
        EXPECT_EQ(player->HealCount(), 3 - c.spent);
        // False in all three cases, but for two reasons: a potion just drunk is cooling down,
        // while the last one cannot heal. Only after 2.5 s do the two differ.
        EXPECT_FALSE(player->HasHealing());
        world.Tick(0.1, 25);
        EXPECT_EQ(player->HasHealing(), c.spent == 1) << "a potion that cannot heal is never ready";
    }
}

TEST_F(PlayerConsumablesTest, ReadingTheItemsAgainKeepsTheBombWeaponAndNeverRefills) {
    Hold("Potion_Heal_1", 5);
    Hold("Bomb_Fire_1", 5);
    Spawn();
    Units::Weapons::BombWeapon* bomb = player->bombWeapon();
    ASSERT_NE(bomb, nullptr);
    // Capped by the battle's limit of 2 although 5 are held.
    EXPECT_EQ(bomb->shotCount(), 2);
    EXPECT_FLOAT_EQ(bomb->transform().position().y, 10000.0f) << "the bomb waits high above the hero";
    Damage(50.0f);
    player->Heal();
    // One potion and one bomb are used before the second reading, so a refill would be visible.
    player->OnUseBomb({5.0f, 0.0f, 0.0f});
    ASSERT_EQ(Count("Potion_Heal_1"), 4);
    ASSERT_EQ(Count("Bomb_Fire_1"), 4);

    // The inventory still holds 4 of each, so counting afresh would give 3 potions and 2 bombs.
    // What was used in this battle has to be subtracted: 3 - 1 and 2 - 1.
    player->InitEquipedLaboratoryItems();
    EXPECT_EQ(player->bombWeapon(), bomb);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Units::Weapons::BombWeapon>().size(), 1u);
    EXPECT_EQ(bomb->shotCount(), 1) << "one of the battle's 2 bombs is gone";
    EXPECT_EQ(player->HealCount(), 2) << "one of the battle's 3 potions is gone";
}

TEST_F(PlayerConsumablesTest, TheBombButtonAimsCancelsAndThrowsOnlyWhatItHas) {
    Spawn();
    using Hud = std::vector<std::pair<UI::Elements::RefreshType, UI::Elements::BombButtonRecord>>;
    EXPECT_EQ(game.gui.bombButton,
              (Hud{{UI::Elements::RefreshType::State, UI::Elements::StateRefresher{UI::Elements::BombState::Empty}}}));
    ASSERT_EQ(game.gui.bombIcons.size(), 1u);
    // Lets the hero run a frame, then drops the button records and calls made so far, so that what
    // follows comes from the presses.
    world.Tick();
    game.gui.bombButton.clear();
    game.calls.clear();

    game.enemiesShown = false;
    // The hero asks for aiming and is refused. It must not believe that it is aiming, or the next
    // press would cancel instead of asking again.
    game.gui.actions.bombAttack();
    EXPECT_EQ(game.gui.bombButton, (Hud{{UI::Elements::RefreshType::State,
                                         UI::Elements::StateRefresher{UI::Elements::BombState::HavntEnemies}}}));
    game.enemiesShown = true;
    game.gui.actions.bombAttack();
    game.gui.actions.bombAttack();
    // The first "aim on" is the refused one; the other two calls are the press that starts aiming
    // and the press that cancels it.
    EXPECT_EQ(game.calls, (std::vector<std::string>{"aim on", "aim on", "aim off"}));
    EXPECT_EQ(game.gui.bombButton.back(),
              (std::pair{UI::Elements::RefreshType::State, UI::Elements::BombButtonRecord{UI::Elements::StateRefresher{
                                                               UI::Elements::BombState::ReadyToUse}}}));
    EXPECT_EQ(Count("Bomb_Fire_1"), 3) << "cancelling throws nothing";

    // Three throws against a limit of 2: the third still aims and ends the aiming like the others
    // but spends nothing, so 3 - 2 = 1 bomb stays in the inventory.
    for (int throwNumber = 0; throwNumber < 3; ++throwNumber) {
        game.calls.clear();
        game.gui.actions.bombAttack();
        // The tap ends the aiming, which takes the marker's callback away.
        const IGameController::BombUseAction tap = game.markerTap;
        // The tap is copied because the hero ends the aiming from inside it; calling markerTap
        // itself would replace the function while it runs.
        ASSERT_TRUE(static_cast<bool>(tap));
        tap(Engine::Vector3{5.0f, 0.0f, 0.0f});
        EXPECT_EQ(game.calls, (std::vector<std::string>{"aim on", "aim off"}));
    }
    EXPECT_EQ(statistics.UseBombCount, 2) << "the third tap had no bomb left to throw";
    EXPECT_EQ(Count("Bomb_Fire_1"), 1);

    // The fail window gives back the bombs that went off, no more.
    auto failed = player->GetRewertItems();
    // One entry, for the two bombs thrown; no potion was drunk, so potions add none. Running its
    // action brings the inventory from 1 back to 3.
    ASSERT_EQ(failed.ItemRevertInfos.size(), 1u);
    EXPECT_EQ(failed.ItemRevertInfos[0].Count, 2);
    failed.ItemRevertInfos[0].RevertAction();
    EXPECT_EQ(Count("Bomb_Fire_1"), 3);
}

TEST_F(PlayerConsumablesTest, HelperChargesAreWonAndSpentButNeverGoBelowNone) {
    Spawn();
    std::vector<SuperAttackInfo> shown;
    int uses = 0;
    // Registering tells the new display the current count at once, which is the first {false, 0}
    // in the list below.
    player->SetRefreshPlayerHelperInfoAction([&shown](const SuperAttackInfo& info) { shown.push_back(info); });
    player->SetRefreshUsePlayerHelperAction([&uses] { ++uses; });
    player->AddChangePlayerHelperCount();
    player->UsePlayerHelper();
    // No charge is left for this second use, so it changes no count, pushes nothing and does not
    // run the use action.
    player->UsePlayerHelper();
    EXPECT_EQ(shown, (std::vector<SuperAttackInfo>{{false, 0}, {false, 1}, {false, 0}}));
    EXPECT_EQ(player->playerHelperInfo().Count, 0);
    EXPECT_EQ(statistics.UsePlayerHelperCount, 1);
    EXPECT_EQ(uses, 1);
    EXPECT_FLOAT_EQ(Health(), 100.0f) << "no helper heal is set";
}

TEST_F(PlayerConsumablesTest, WithoutAnInventoryTheHeroHasNoPotionsOrBombs) {
    game.playerInventory = nullptr;
    Spawn();
    EXPECT_EQ(player->HealCount(), 0);
    EXPECT_EQ(player->bombWeapon(), nullptr);
    EXPECT_EQ(game.gui.bombButton.size(), 1u) << "the bomb button stays empty";
    // Without a bomb weapon the press does not even ask the mission to start aiming.
    game.gui.actions.bombAttack();
    EXPECT_TRUE(game.calls.empty());
}

TEST(CatalogueIconLoaderTest, PassesOnTheLowSpriteAtOnceAndTheFullOneWhenItArrives) {
    auto low = Engine::Render::Sprite::Create(nullptr, {0.0f, 0.0f, 1.0f, 1.0f});
    auto full = Engine::Render::Sprite::Create(nullptr, {0.0f, 0.0f, 2.0f, 2.0f});
    auto wrapper = std::make_shared<Metagame::MetagameTablesData::SpriteLoaderWrapper>(low);
    const auto loader = CatalogueIconLoader::For(wrapper);
    ASSERT_NE(loader, nullptr);
    std::vector<std::shared_ptr<const Engine::Render::Sprite>> shown;
    loader->SpriteSetter([&shown](std::shared_ptr<const Engine::Render::Sprite> sprite) { shown.push_back(sprite); });
    // The setter stays subscribed after the first call, so the late sprite reaches it without
    // asking again. The list compares pointers, which also fixes the order: low first, then full.
    wrapper->SetSprite(full);
    EXPECT_EQ(shown, (std::vector<std::shared_ptr<const Engine::Render::Sprite>>{low, full}));
    EXPECT_EQ(CatalogueIconLoader::For(nullptr), nullptr) << "a row without an icon has no loader";
}

} // namespace
} // namespace Game::Player
