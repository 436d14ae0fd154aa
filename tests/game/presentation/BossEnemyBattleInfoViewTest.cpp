/*
 * Drives the boss panel with a stub boss and checks what the player would see of it. Binding a
 * boss activates the panel, fills in its name and health and starts a fade; binding null drops the
 * health handler at once, while the panel stays active until it has faded out. The bomb marker is
 * checked after a world tick, since its visibility and place follow the boss's target from there.
 */
#include "game/presentation/BossEnemyBattleInfoView.h"

#include "tests/game/presentation/InfoViewScene.h"

#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

namespace UI {
namespace {

using Halvo::Testing::Hud::BossStub;

class BossEnemyBattleInfoViewTest : public Halvo::Testing::Hud::InfoViewScene {
protected:
    BossEnemyBattleInfoViewTest() {
        root = Instantiate("UI/Hud/BossEnemyBattleInfoView");
        view = root->GetComponent<BossEnemyBattleInfoView>();
        group = root->GetComponent<Engine::UI::CanvasGroup>();
        name = At<Engine::UI::LocalizedText>(*root, "Name");
        health = At<Engine::UI::Slider>(*root, "HealthSlider");
        aim = At<Engine::UI::Button>(*root, "BombAim");
    }

    BossStub boss;
    Engine::SceneObject* root = nullptr;
    BossEnemyBattleInfoView* view = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;
    Engine::UI::LocalizedText* name = nullptr;
    Engine::UI::Slider* health = nullptr;
    Engine::UI::Button* aim = nullptr;
};

TEST_F(BossEnemyBattleInfoViewTest, ThePanelFadesInOnceForItsBossAndOutWhenItGoes) {
    EXPECT_FALSE(root->activeSelf()) << "hidden until a boss appears";
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);

    // Starts away from full, so that the 1.0 read below proves that binding writes the slider.
    health->SetValue(0.2f);
    view->SetHealthController(&boss);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(name->term(), "Boss/Ent");
    EXPECT_FLOAT_EQ(health->value(), 1.0f);
    world.Tick(0.05, 3);
    const float halfway = group->alpha();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    // Three ticks of 0.05 s have run and four follow, 0.35 s in all; a fade restarted here would
    // have just 0.2 s to reach full alpha.
    view->SetHealthController(&boss);
    EXPECT_EQ(boss.health.size(), 1u) << "the same boss again changes nothing";
    world.Tick(0.05, 4);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "the first fade ran on to its end";

    boss.health.Raise(0.4f);
    EXPECT_FLOAT_EQ(health->value(), 0.4f);

    view->SetHealthController(nullptr);
    EXPECT_EQ(boss.health.size(), 0u);
    EXPECT_TRUE(root->activeSelf()) << "shown while it fades out";
    world.Tick(0.05, 7);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(name->term(), "");
    EXPECT_EQ(aim->onClick().listenerCount(), 0u);
}

TEST_F(BossEnemyBattleInfoViewTest, TheBombAimsAtTheBossesTargetOnTheEnemiesLayer) {
    using Assets::Sources::Game::Utilites::GameLayer;
    using Assets::Sources::Game::Utilites::PhysicsUtils;
    view->SetHealthController(&boss);
    std::vector<Engine::Vector3> thrown;
    view->EnableBombAiming(true, [&](Engine::Vector3 at) { thrown.push_back(at); });
    world.Tick();
    EXPECT_FALSE(view->IsBombTargetValid()) << "no target";
    EXPECT_FALSE(Shown(aim)) << "nothing to aim at";
    // Raises the click event directly instead of pressing the hidden button, so the view itself
    // has to refuse the throw.
    aim->onClick().Invoke();
    EXPECT_TRUE(thrown.empty());

    boss.bombTarget = Anchor("Weak spot", {1.0f, 2.0f, 0.0f});
    EXPECT_FALSE(view->IsBombTargetValid()) << "a target off the enemies' layer";
    // Validity is worked out when asked and needs no tick: the same target turns valid as soon as
    // its layer is Enemies.
    boss.bombTarget->sceneObject().SetLayer(PhysicsUtils::GetLayer(GameLayer::Enemies));
    EXPECT_TRUE(view->IsBombTargetValid());
    world.Tick();
    ASSERT_TRUE(Shown(aim));
    EXPECT_EQ(PlacedAt(aim), ScreenOf({1.0f, 2.0f, 0.0f}));
    aim->onClick().Invoke();
    const std::vector<Engine::Vector3> expected{{1.0f, 2.0f, 0.0f}};
    EXPECT_EQ(thrown, expected);

    // The bar is withdrawn by the boss and the marker by the view, so this one tick covers both
    // ways of hiding a part.
    boss.healthBar = false;
    view->EnableBombAiming(false, {});
    world.Tick();
    EXPECT_FALSE(Shown(aim));
    EXPECT_FALSE(Shown(health)) << "the boss hides its bar";
}

} // namespace
} // namespace UI
