/*
 * Checks the widget that floats around an enemy, using a stub whose values the tests change
 * directly. Data reaches the widget in two ways. Anger, the visibility of the bars and the screen
 * positions are picked up on a world tick, while damage, debuffs and attack states arrive through
 * the enemy's events and show at once. Binding reads the current health and registers one handler
 * per event; binding another enemy or null removes them.
 */
#include "game/presentation/EnemyBattleInfoView.h"

#include "tests/game/presentation/InfoViewScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace UI {
namespace {

using Game::Units::DebuffInfo;
using Game::Units::DebuffState;
using Game::Units::DebuffType;
using Game::Units::Enemies::EnemyAttackState;
using Game::Units::Enemies::EnemyAttackStateInfo;
using Halvo::Testing::Hud::EnemyStub;

// The content's enemy widget, bound to an enemy standing at the origin.
class EnemyBattleInfoViewTest : public Halvo::Testing::Hud::InfoViewScene {
protected:
    EnemyBattleInfoViewTest() {
        root = Instantiate("UI/Hud/EnemyBattleInfoView");
        view = root->GetComponent<EnemyBattleInfoView>();
        health = At<Engine::UI::Slider>(*root, "HealthSlider");
        // Kept as an object rather than a component, because the tests look at its active flag and
        // its scale.
        anger = &root->transform().Find("AngerWidget")->sceneObject();
        angerFill = At<Engine::UI::Image>(*root, "AngerWidget/AngerFill");
        alarm = At<Engine::UI::Image>(*root, "AngerWidget/Alarm");
        helperMark = &root->transform().Find("AngerWidget/HelperCharge")->sceneObject();
        buffSlot = At<Engine::UI::Image>(*root, "BuffSlot");
        state = At<Engine::UI::Image>(*root, "StateImage");
        aim = At<Engine::UI::Button>(*root, "BombAim");
    }

    EnemyStub enemy;
    Engine::SceneObject* root = nullptr;
    EnemyBattleInfoView* view = nullptr;
    Engine::UI::Slider* health = nullptr;
    Engine::SceneObject* anger = nullptr;
    Engine::UI::Image* angerFill = nullptr;
    Engine::UI::Image* alarm = nullptr;
    Engine::SceneObject* helperMark = nullptr;
    Engine::UI::Image* buffSlot = nullptr;
    Engine::UI::Image* state = nullptr;
    Engine::UI::Button* aim = nullptr;
};

TEST_F(EnemyBattleInfoViewTest, TheAngerAlarmLightsAndGrowsOnceTheBarIsFull) {
    view->SetHealthController(&enemy);
    struct Case {
        float anger;
        bool lit;
        float scale;
    };
    // Out of 10; the alarm threshold is the whole bar.
    for (const Case& c :
         {Case{5.0f, false, 1.0f}, Case{10.0f, true, 1.05f}, Case{12.0f, true, 1.05f}, Case{9.9f, false, 1.0f}}) {
        enemy.anger = c.anger;
        world.Tick();
        EXPECT_FLOAT_EQ(angerFill->fillAmount(), std::min(c.anger / 10.0f, 1.0f)) << c.anger;
        EXPECT_EQ(alarm->enabled(), c.lit) << c.anger;
        EXPECT_FLOAT_EQ(anger->transform().localScale().x, c.scale) << c.anger;
        EXPECT_FLOAT_EQ(anger->transform().localScale().y, c.scale) << c.anger;
    }
    // The last case has left the anger bar at its normal scale; the places come from the enemy's
    // own points and are compared on screen.
    EXPECT_EQ(PlacedAt(&anger->transform()), ScreenOf(enemy.up->position())) << "over the enemy's upper point";
    EXPECT_EQ(PlacedAt(health), ScreenOf(enemy.down->position())) << "the health bar under its lower point";
}

TEST_F(EnemyBattleInfoViewTest, TheHelperMarkFollowsTheEnemyOnlyWhileTheAngerBarShows) {
    view->SetHealthController(&enemy);
    enemy.helperEffect = true;
    world.Tick();
    EXPECT_TRUE(anger->activeSelf());
    EXPECT_TRUE(helperMark->activeSelf());

    enemy.angryBar = false;
    // The helper effect ends while the bar is hidden, so the widget misses the change until the
    // bar is back.
    enemy.helperEffect = false;
    enemy.healthBar = false;
    world.Tick();
    EXPECT_FALSE(anger->activeSelf());
    // This reads the mark's own flag, which can stay true under an inactive parent.
    EXPECT_TRUE(helperMark->activeSelf()) << "left as it was while the bar is hidden";
    EXPECT_FALSE(Shown(health));

    enemy.angryBar = true;
    world.Tick();
    EXPECT_FALSE(helperMark->activeSelf());
}

TEST_F(EnemyBattleInfoViewTest, TheDebuffSlotShowsTheRowOfAWorkingDebuff) {
    view->SetHealthController(&enemy);
    EXPECT_FALSE(Shown(buffSlot)) << "hidden when bound";
    struct Case {
        DebuffInfo debuff;
        // No colour means that the slot must be hidden.
        std::optional<Engine::Color> shownIn;
    };
    // The order matters: both hidden cases come straight after a visible one, so the slot really
    // has to be switched off and cannot just have stayed hidden.
    const Case cases[] = {
        {{DebuffState::Work, DebuffType::Poison}, Engine::Color{0.35f, 0.85f, 0.3f, 1.0f}},
        {{DebuffState::Work, DebuffType::Shock}, Engine::Color{1.0f, 0.9f, 0.2f, 1.0f}},
        {{DebuffState::NotWork, DebuffType::Shock}, std::nullopt},
        {{DebuffState::Work, DebuffType::Stone}, Engine::Color{0.6f, 0.6f, 0.6f, 1.0f}},
        {{DebuffState::Work, DebuffType::None}, std::nullopt},
    };
    for (const Case& c : cases) {
        // No tick follows, because the slot is updated by the event's handler itself.
        enemy.debuffs.Raise(c.debuff);
        const std::string name = Runtime::EnumName(c.debuff.State) + " " + Runtime::EnumName(c.debuff.DebuffType);
        ASSERT_EQ(Shown(buffSlot), c.shownIn.has_value()) << name;
        if (c.shownIn) {
            EXPECT_EQ(buffSlot->color(), *c.shownIn) << name;
            ASSERT_NE(buffSlot->sprite(), nullptr);
            EXPECT_NE(buffSlot->sprite()->name().find("Debuff"), std::string::npos);
        }
    }
    enemy.debuffs.Raise(DebuffInfo{DebuffState::Work, DebuffType::Fear});
    // It is the same enemy and its handlers stay as they are, yet the slot has to be cleared: a
    // repeated bind still resets what is shown.
    view->SetHealthController(&enemy);
    EXPECT_FALSE(Shown(buffSlot)) << "binding again hides it";
}

TEST_F(EnemyBattleInfoViewTest, BindingFollowsTheEnemysPushesUntilUnbound) {
    enemy.health = 60.0f;
    view->SetHealthController(&enemy);
    EXPECT_TRUE(view->HasHealthController(&enemy));
    // 60 of the stub's health reads as 0.6 without a tick or an event, so a widget bound to an
    // already wounded enemy is right from the start.
    EXPECT_FLOAT_EQ(health->value(), 0.6f) << "read when bound";
    EXPECT_EQ(enemy.damage.size(), 1u);
    EXPECT_EQ(enemy.debuffs.size(), 1u);
    EXPECT_EQ(enemy.attackStates.size(), 1u);

    enemy.health = 25.0f;
    // The arguments are empty on purpose: the widget takes the new health from the enemy and not
    // from the event, so the enemy's value has to be set before the event is raised.
    enemy.damage.Raise(Engine::Vector3{}, Engine::Vector3{}, Game::Units::ChangeHPInfo{});
    EXPECT_FLOAT_EQ(health->value(), 0.25f);
    enemy.attackStates.Raise(EnemyAttackStateInfo{EnemyAttackState::SuperAttack});
    ASSERT_NE(state->sprite(), nullptr);
    EXPECT_NE(state->sprite()->name().find("AttackSuper"), std::string::npos);
    enemy.attackStates.Raise(EnemyAttackStateInfo{EnemyAttackState::Default});
    EXPECT_NE(state->sprite()->name().find("AttackDefault"), std::string::npos);

    view->SetHealthController(&enemy);
    EXPECT_EQ(enemy.damage.size(), 1u) << "the same enemy again registers nothing twice";

    EnemyStub other;
    view->SetHealthController(&other);
    // Nothing may stay registered on the enemy left behind, or its events would go on changing a
    // widget that now belongs to another one.
    EXPECT_EQ(enemy.damage.size() + enemy.debuffs.size() + enemy.attackStates.size(), 0u)
        << "another enemy replaces the first";
    view->SetHealthController(nullptr);
    EXPECT_EQ(other.damage.size() + other.debuffs.size() + other.attackStates.size(), 0u);
    EXPECT_EQ(view->GetEnemyProfileInfo(), nullptr);
    EXPECT_EQ(aim->onClick().listenerCount(), 0u);
    const Engine::Vector2 placed = PlacedAt(health);
    // Moves the point that the health bar was following, so a widget that still tracked its last
    // enemy would shift on the next tick.
    other.down->SetPosition({3.0f, 3.0f, 0.0f});
    world.Tick();
    EXPECT_EQ(PlacedAt(health), placed) << "an unbound widget stays put";
}

TEST_F(EnemyBattleInfoViewTest, WhileAimingTheMarkerOverTheEnemyThrowsTheBombAtIt) {
    view->SetHealthController(&enemy);
    std::vector<Engine::Vector3> thrown;
    view->EnableBombAiming(true, [&](Engine::Vector3 at) { thrown.push_back(at); });
    world.Tick();
    ASSERT_TRUE(Shown(aim));
    EXPECT_EQ(PlacedAt(aim), ScreenOf(enemy.middle->position()));
    aim->onClick().Invoke();
    // The throw receives the enemy's middle point in world coordinates, not the marker's place on
    // the screen.
    EXPECT_EQ(thrown, std::vector<Engine::Vector3>{enemy.middle->position()});

    view->EnableBombAiming(false, {});
    world.Tick();
    EXPECT_FALSE(Shown(aim));

    view->EnableBombAiming(true, [&](Engine::Vector3 at) { thrown.push_back(at); });
    // Rebinding while the aiming is on must switch it off, even for the same enemy, so a caller
    // that wants to keep aiming has to enable it again after a bind.
    view->SetHealthController(&enemy);
    world.Tick();
    EXPECT_FALSE(Shown(aim)) << "binding stops the aiming";
    // The enemy has been bound twice by now; a second click handler would throw two bombs for one
    // press.
    EXPECT_EQ(aim->onClick().listenerCount(), 1u) << "one OnUseBomb however often it is bound";
}

} // namespace
} // namespace UI
