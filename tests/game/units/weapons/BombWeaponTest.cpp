/*
 * Throws a bomb built from a JSON template and checks what it does to units, inventory, button and
 * its own renderers. The template starts inactive, so a test can set equipment, sorting orders or
 * a gradient before Wake activates the bomb and runs a frame. Fire moves the bomb to the given
 * point at once, and the frames ticked afterwards let the blast strike, end and go back to rest.
 * Blows are read from the scene's journal, button refreshes from hud and spent items from the
 * inventory double.
 */
#include "WeaponScene.h"

#include "data/tables/LaboratoryItem.h"
#include "game/units/weapons/BombWeapon.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace Game::Units::Weapons::Testing {
namespace {

using Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;
using Metagame::MetagameTablesData::InventoryItems::HeroParamType;
using Metagame::MetagameTablesData::InventoryItems::InventoryItem;
using Metagame::MetagameTablesData::InventoryItems::LaboratoryItem;

// Keeps a list of the removals asked for and leaves the item itself alone, so a refused throw
// shows as a list that did not grow.
class SpendingDouble : public IConsumableInventory {
public:
    void RemoveItem(InventoryItem* item, std::int32_t count, ChangeAmountReason reason) override {
        // The item is kept as a bare pointer, and the test compares it by address with the
        // fixture's bombItem.
        removed.emplace_back(item, count, reason);
    }
    std::vector<std::tuple<InventoryItem*, std::int32_t, ChangeAmountReason>> removed;
};

// A bomb with a blast of radius 1 resting at (0, 100), an authored record of 7, a blast effect with an inactive
// spark below it, and two plain renderers, one of them inactive. It wakes when the test activates it.
constexpr const char* BombTemplateJson = R"({"objects": [{"name": "Bomb", "active": false,
  "transform": {"localPosition": [0, 100]}, "components": [
    {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 1}},
    {"type": "BombWeapon", "fields": {"_explosionEffect": {"ref": 2}, "_color": [0.5, 1, 0.5, 1],
      "_damageInfo": {"ReasonChange": 1, "TypeChangeHP": 0, "MinChangeHP": 7, "MaxChangeHP": 7,
                      "ChangeHP": 7}}}],
  "children": [
    {"name": "Effect", "id": 2, "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"}],
     "children": [{"name": "Spark", "active": false,
                   "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"}]}]},
    {"name": "Glow", "components": [{"type": "SpriteRenderer"}]},
    {"name": "Hidden", "active": false, "components": [{"type": "SpriteRenderer"}]}]}]})";

class BombWeaponTest : public WeaponScene {
protected:
    BombWeaponTest() {
        // The template names both particle types, so they are registered before it is read.
        Engine::ComponentRegistry::Register<Engine::Render::ParticleSystem>("ParticleSystem");
        Engine::ComponentRegistry::Register<Engine::Render::ParticleSystemRenderer>("ParticleSystemRenderer");
        auto read = Engine::Template::Read(BombTemplateJson, "Bomb.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        bombTemplate = std::move(read.value());
        object = Engine::Object::Instantiate(bombTemplate.get());
        EXPECT_NE(object, nullptr) << testing::PrintToString(log.Messages());
        bomb = object->GetComponent<BombWeapon>();
        effect = object->transform().Find("Effect")->sceneObject().GetComponent<Engine::Render::ParticleSystem>();
        // Hooked up while the bomb is still inactive, so the refresh of its first frame is caught
        // too.
        bomb->SetRefreshBombButtonAction(
            [this](UI::Elements::RefreshType type, const UI::Elements::BombButtonRecord& record) {
                hud.emplace_back(type, record);
            });
        // A row of this type replaces the authored blow of 7, so a bomb equipped with it strikes
        // for 40.
        damageRow.SetHeroParamType(HeroParamType::ApplyDamage);
        damageRow.SetParamValue(40.0f);
    }

    void Wake() {
        object->SetActive(true);
        world.Tick();
    }

    Engine::Vector3 Position() const { return bomb->transform().position(); }

    std::unique_ptr<Engine::Template> bombTemplate;
    Engine::SceneObject* object = nullptr;
    BombWeapon* bomb = nullptr;
    Engine::Render::ParticleSystem* effect = nullptr;
    SpendingDouble spending;
    InventoryItem bombItem{"Bomb_Fire_1", 3};
    LaboratoryItem damageRow;
    std::vector<std::pair<UI::Elements::RefreshType, UI::Elements::BombButtonRecord>> hud;
};

TEST_F(BombWeaponTest, EachThrowSpendsABombAndTellsTheButtonUntilNoneIsLeft) {
    // One bomb is handed over before waking, so the first refresh already reads 1.
    bomb->SetEquipedInfo(&spending, nullptr, &bombItem, 1, &damageRow);
    Wake();
    using Hud = std::vector<std::pair<UI::Elements::RefreshType, UI::Elements::BombButtonRecord>>;
    EXPECT_EQ(hud, (Hud{{UI::Elements::RefreshType::Cooldown, UI::Elements::CooldownBombRefresher{1, 1.0f, false}}}))
        << "first frame";
    hud.clear();

    // Each of these calls reports straight away, with no frame between them, and the records keep
    // the order of the calls.
    bomb->Aiming();
    bomb->HavntEnemies();
    bomb->ReadyToUse();
    EXPECT_EQ(
        hud,
        (Hud{{UI::Elements::RefreshType::State, UI::Elements::StateRefresher{UI::Elements::BombState::Aiming}},
             {UI::Elements::RefreshType::State, UI::Elements::StateRefresher{UI::Elements::BombState::HavntEnemies}},
             {UI::Elements::RefreshType::State, UI::Elements::StateRefresher{UI::Elements::BombState::ReadyToUse}}}));
    hud.clear();

    // No frame is ticked after the throw: the count, the refresh, the spending and the effect are
    // all expected by the time Fire returns.
    EXPECT_TRUE(bomb->Fire({10.0f, 0.0f, 0.0f}));
    // shotCount is what is left, here down from 1 to 0, while firedCount below counts accepted
    // throws and stays at 1 after the refused one.
    EXPECT_EQ(bomb->shotCount(), 0);
    EXPECT_EQ(hud, (Hud{{UI::Elements::RefreshType::Cooldown, UI::Elements::CooldownBombRefresher{0, 1.0f, true}}}));
    ASSERT_EQ(spending.removed.size(), 1u);
    EXPECT_EQ(spending.removed[0], std::make_tuple(&bombItem, 1, ChangeAmountReason::SpendInMission));
    EXPECT_TRUE(effect->isPlaying());
    hud.clear();

    EXPECT_FALSE(bomb->Fire({20.0f, 0.0f, 0.0f})) << "no bomb left";
    EXPECT_TRUE(hud.empty());
    EXPECT_EQ(spending.removed.size(), 1u);
    EXPECT_EQ(bomb->firedCount(), 1);

    // Without an inventory the bomb still goes off; only no item is spent.
    bomb->SetEquipedInfo(nullptr, nullptr, &bombItem, 1, &damageRow);
    // Equipping again brought the count back to 1, so this throw is accepted; the list still holds
    // just the entry of the first throw.
    EXPECT_TRUE(bomb->Fire({10.0f, 0.0f, 0.0f}));
    EXPECT_EQ(spending.removed.size(), 1u);
}

TEST_F(BombWeaponTest, ADamageRowFixesTheBlowOtherRowsKeepTheAuthoredOne) {
    // The blow is the record's amount times the multiplier: 7 × 1 = 7 from the template, then 40 ×
    // 1 = 40 and 40 × 1.5 = 60 from the row.
    struct Case {
        HeroParamType type;
        float multiplier;
        std::string blow;
    };
    // The authored record first: a damage row replaces it.
    const Case cases[] = {
        {HeroParamType::IncreaseValueHealth, 1.0f, "enemy 7"},
        {HeroParamType::ApplyDamage, 1.0f, "enemy 40"},
        {HeroParamType::ApplyDamage, 1.5f, "enemy 60"},
    };
    Wake();
    HealthController* enemy = Unit("enemy");
    MoveTo(enemy, 10.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blow);
        LaboratoryItem row;
        row.SetHeroParamType(c.type);
        // Set for the health row as well, so the blow of 7 shows that its 40 is not taken for
        // damage.
        row.SetParamValue(40.0f);
        // The row lives for one pass of the loop; the next pass equips its own before it fires.
        bomb->SetEquipedInfo(nullptr, nullptr, &bombItem, 1, &row);
        bomb->ApplyMultiplier(c.multiplier);
        ASSERT_TRUE(bomb->Fire({10.0f, 0.0f, 0.0f}));
        // Sixty frames outlast a blast, so each case throws a bomb that is back at rest.
        world.Tick(0.02, 60);
        EXPECT_EQ(TakeJournal(), (Journal{c.blow}));
    }
}

TEST_F(BombWeaponTest, ABlastStrikesWhatStandsAtThePointOnceAndGoesBackToRest) {
    bomb->SetEquipedInfo(nullptr, nullptr, &bombItem, 2, &damageRow);
    Wake();
    HealthController* enemy = Unit("enemy");
    HealthController* farAway = Unit("far");
    MoveTo(enemy, 10.0f);
    // Three units from the centre of a blast of radius 1, so this unit must be missing from the
    // journal.
    MoveTo(farAway, 13.0f);

    ASSERT_TRUE(bomb->Fire({10.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Position(), (Engine::Vector3{10.0f, 0.0f, 0.0f}));
    world.Tick();
    EXPECT_EQ(TakeJournal(), (Journal{"enemy 40"}));
    // This makes 46 frames since the throw with the blast still on; ten more bring it to 56, by
    // when it must be over. The end may fall anywhere between the two.
    world.Tick(0.02, 45);
    EXPECT_TRUE(journal.empty()) << "one blow per throw however long the blast lasts";
    EXPECT_TRUE(bomb->IsEnabled());
    world.Tick(0.02, 10);
    EXPECT_EQ(Position(), (Engine::Vector3{0.0f, 100.0f, 0.0f}));
    EXPECT_FALSE(bomb->IsEnabled());

    // The enemy has not moved, so a second blow shows that the units already struck are forgotten
    // between throws.
    ASSERT_TRUE(bomb->Fire({10.0f, 0.0f, 0.0f}));
    world.Tick();
    EXPECT_EQ(TakeJournal(), (Journal{"enemy 40"})) << "the next throw is a new blast";
}

TEST_F(BombWeaponTest, AThrowDuringABlastEndsItAtRestAndStrikesOnlyTheNewPoint) {
    bomb->SetEquipedInfo(nullptr, nullptr, &bombItem, 2, &damageRow);
    Wake();
    HealthController* first = Unit("first");
    HealthController* second = Unit("second");
    MoveTo(first, 10.0f);
    MoveTo(second, 20.0f);

    ASSERT_TRUE(bomb->Fire({10.0f, 0.0f, 0.0f}));
    world.Tick(0.02, 10);
    EXPECT_EQ(TakeJournal(), (Journal{"first 40"}));

    // Only ten frames after the first throw, so the first blast is still on when the bomb is
    // moved.
    ASSERT_TRUE(bomb->Fire({20.0f, 0.0f, 0.0f}));
    world.Tick(0.02, 10);
    EXPECT_EQ(TakeJournal(), (Journal{"second 40"})) << "what stood at the earlier point is not struck again";
    world.Tick(0.02, 50);
    // The resting place has to survive a throw made away from it: taking the position at the
    // moment of the second throw would bring the bomb back to (10, 0).
    EXPECT_EQ(Position(), (Engine::Vector3{0.0f, 100.0f, 0.0f})) << "back at rest, not at the earlier point";
    EXPECT_FALSE(bomb->IsEnabled());
    EXPECT_TRUE(journal.empty());
}

TEST_F(BombWeaponTest, TheBlastEffectIsTintedAndSortedAndReorderMovesActiveRenderers) {
    using Engine::Render::Gradient;
    using Engine::Render::GradientColorKey;
    // Set before Wake, because the tint is worked into the gradient when the bomb wakes.
    effect->colorOverLifetime().color =
        Gradient({{{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f}, {{0.2f, 0.4f, 0.6f, 1.0f}, 1.0f}}, {{1.0f, 0.0f}});
    auto find = [this](const char* path) { return object->transform().Find(path); };
    auto* glow = find("Glow")->sceneObject().GetComponent<Engine::Render::Renderer>();
    auto* hidden = find("Hidden")->sceneObject().GetComponent<Engine::Render::Renderer>();
    auto* spark = find("Effect/Spark")->sceneObject().GetComponent<Engine::Render::ParticleSystem>();
    auto* effectRenderer = effect->GetComponent<Engine::Render::Renderer>();
    auto* sparkRenderer = spark->GetComponent<Engine::Render::Renderer>();
    // Both renderers start from the same order, so a later difference comes only from one of them
    // being inactive.
    glow->SetSortingOrder(5);
    hidden->SetSortingOrder(5);
    Wake();

    const Engine::Color tint{0.5f, 1.0f, 0.5f, 1.0f};
    EXPECT_EQ(effect->main().startColor.color(), tint);
    EXPECT_EQ(spark->main().startColor.color(), tint) << "inactive parts of the effect are tinted too";
    const Gradient& tinted = effect->colorOverLifetime().color.gradient();
    // Each colour key is multiplied by the tint channel by channel: (0.2, 0.4, 0.6) by (0.5, 1,
    // 0.5) gives (0.1, 0.4, 0.3). The key times stay as they were.
    EXPECT_EQ(tinted.colorKeys(),
              (std::vector<GradientColorKey>{{{0.5f, 1.0f, 0.5f, 1.0f}, 0.0f}, {{0.1f, 0.4f, 0.3f, 1.0f}, 1.0f}}));
    EXPECT_EQ(tinted.alphaKeys().size(), 1u);
    // Waking gives the effect and its inactive spark the order 40, while Reorder below passes over
    // inactive renderers.
    EXPECT_EQ(effectRenderer->sortingOrder(), 40);
    EXPECT_EQ(sparkRenderer->sortingOrder(), 40);

    // The argument is added to the present order, not set in its place: 40 becomes 50 and 5
    // becomes 15.
    bomb->Reorder(10);
    EXPECT_EQ(effectRenderer->sortingOrder(), 50);
    EXPECT_EQ(glow->sortingOrder(), 15);
    EXPECT_EQ(sparkRenderer->sortingOrder(), 40) << "inactive renderers keep their order";
    EXPECT_EQ(hidden->sortingOrder(), 5);
}

} // namespace
} // namespace Game::Units::Weapons::Testing
