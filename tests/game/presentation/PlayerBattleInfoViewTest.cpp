/*
 * Drives the hero's battle panel through health, roll, gold and chest changes and reads the
 * results back from the live scene. Each test gets a fresh panel, built from one JSON template
 * with a recording warning manager wired in. A test calls an update method on the view, advances
 * the world by some frames, then checks the sliders, images and texts it finds by path. The frame
 * counts only make sense against the durations in the template, so a change to one side means
 * reworking the other.
 */
#include "game/presentation/PlayerBattleInfoView.h"

#include "tests/game/presentation/InfoViewScene.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/render/Texture2D.h"
#include "ui/utils/IWarningManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UI {
namespace {

// Being a component as well as a warning manager lets it sit in the template under id 20, where
// the view's _warningManager reference finds it.
class WarningsDouble : public Engine::Component, public Utils::IWarningManager {
public:
    // Keeps the order and the repeats, so a test can tell one warning from two.
    void ShowWarning(Utils::WarningType type) override { shown.push_back(type); }
    std::vector<Utils::WarningType> shown;
};

// The hero's panel as a level lays it out; the glow's curve is the line 0.5 - 0.3 x.
constexpr const char* Panel = R"({"objects": [{"name": "PlayerPanel", "id": 1, "components": [
  {"type": "RectTransform"},
  {"type": "PlayerBattleInfoView", "fields": {
    "_healthSlider": {"ref": 10}, "_healthSliderAnim": {"ref": 11}, "_slidingTime": 0.1, "_rollSlider": {"ref": 12},
    "_goldText": {"ref": 13}, "_goldGroup": {"ref": 14}, "_chestGroup": {"ref": 15}, "_chestImage": {"ref": 16},
    "_chestCheckEmpty": {"ref": 17}, "_chestCheckFull": {"ref": 18}, "_checkBoxFadeTime": 0.3,
    "_redImage": {"ref": 19}, "_warningManager": {"ref": 20}, "_disableEffectTime": 0.2,
    "_addAmountEffect": {"ref": 21}, "_damageGlow": {"ref": 22}, "_timeDamageGlowEffect": 0.3,
    "_damageToValueGlow": {"keys": [{"time": -1, "value": 0.8, "inTangent": -0.3, "outTangent": -0.3},
                                    {"time": 1, "value": 0.2, "inTangent": -0.3, "outTangent": -0.3}]}}},
  {"type": "PlayerPanelTest.Warnings", "id": 20}],
 "children": [
  {"name": "Health", "components": [{"type": "RectTransform"}, {"type": "Slider", "id": 10, "fields": {"value": 1}}]},
  {"name": "Trailing", "components": [{"type": "RectTransform"}, {"type": "Slider", "id": 11, "fields": {"value": 1}}]},
  {"name": "Roll", "components": [{"type": "RectTransform"}, {"type": "Slider", "id": 12, "fields": {"value": 1}}]},
  {"name": "Gold", "components": [{"type": "RectTransform", "id": 14}, {"type": "HorizontalLayoutGroup"}], "children": [
    {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text", "id": 13}]}]},
  {"name": "Chest", "components": [{"type": "RectTransform", "id": 15}], "children": [
    {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "id": 16}]},
    {"name": "Empty", "components": [{"type": "RectTransform"}, {"type": "Image", "id": 17}]},
    {"name": "Full", "components": [{"type": "RectTransform"}, {"type": "Image", "id": 18, "fields": {"color": [1, 1, 1, 0]}}]}]},
  {"name": "Red", "components": [{"type": "RectTransform"}, {"type": "Image", "id": 19}]},
  {"name": "Glow", "components": [{"type": "RectTransform"}, {"type": "Image", "id": 22, "fields": {"color": [1, 0, 0, 0]}}]},
  {"name": "AddAmount", "active": false, "components": [
    {"type": "RectTransform"},
    {"type": "RewardEffect", "id": 21, "fields": {"Text": {"ref": 31}, "Animation": {"ref": 32}}},
    {"type": "Text", "id": 31},
    {"type": "TweenAnimation", "id": 32, "fields": {"settings": {"kind": 0, "endValue": [0, 50, 0],
                                                                "duration": 0.5, "autoPlay": false}}}]}]}]})";

class PlayerBattleInfoViewTest : public Halvo::Testing::Hud::InfoViewScene {
protected:
    PlayerBattleInfoViewTest() {
        // The template names this type by the same string, so it is registered before the template
        // is read and instantiated.
        Engine::ComponentRegistry::Register<WarningsDouble>("PlayerPanelTest.Warnings");
        auto read = Engine::Template::Read(Panel, "PlayerPanel.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        proto = std::move(read).value();
        root = Engine::Object::Instantiate(proto.get(), &canvas->transform());
        view = root->GetComponent<PlayerBattleInfoView>();
        warnings = root->GetComponent<WarningsDouble>();
    }
    // Names are paths from the panel's root, such as "Chest/Full".
    Engine::UI::Slider* Slider(const std::string& name) { return At<Engine::UI::Slider>(*root, name); }
    Engine::UI::Image* Image(const std::string& name) { return At<Engine::UI::Image>(*root, name); }
    // The "+ n" effects on show under the gold count.
    std::vector<std::string> ShownBonuses() {
        std::vector<std::string> shown;
        // Only effects hanging from the Gold/Count text are counted. The AddAmount template hangs
        // from the panel itself, so it never counts as a bonus.
        for (auto* effect : root->GetComponentsInChildren<Effects::RewardEffect>())
            if (effect->transform().parent() == &At<Engine::UI::Text>(*root, "Gold/Count")->transform())
                shown.push_back(effect->Text->text());
        return shown;
    }

    // Owned here and destroyed before the base scene; the pointers below are plain views into the
    // instantiated panel.
    std::unique_ptr<Engine::Template> proto;
    Engine::SceneObject* root = nullptr;
    PlayerBattleInfoView* view = nullptr;
    WarningsDouble* warnings = nullptr;
};

TEST_F(PlayerBattleInfoViewTest, HealthTrailsAndGlowsByTheCurveOfWhatChanged) {
    auto* glow = Image("Glow");
    // The brightest the glow gets over a second, ending dark again.
    auto peak = [&] {
        float brightest = 0.0f;
        // 40 frames of 0.025 s make the second, well past the 0.3 s glow time. Anything ticked
        // before the call is not sampled.
        for (int frame = 0; frame < 40; ++frame) {
            world.Tick(0.025);
            brightest = std::max(brightest, glow->color().a);
        }
        // An ASSERT would not compile here, since it returns nothing from a lambda that returns a
        // float.
        EXPECT_FLOAT_EQ(glow->color().a, 0.0f) << "it fades back to nothing";
        return brightest;
    };

    view->UpdateHealthBar(0.5f);
    EXPECT_FLOAT_EQ(Slider("Health")->value(), 0.5f);
    EXPECT_FLOAT_EQ(Slider("Trailing")->value(), 1.0f) << "the trailing bar starts where it was";
    // Three frames make 0.15 s, past the 0.1 s sliding time. The glow has to reach its top after
    // that for the sampling below to see it.
    world.Tick(0.05, 3);
    EXPECT_FLOAT_EQ(Slider("Trailing")->value(), 0.5f) << "and arrives after the sliding time";
    // The curve's input is the old trailing value minus the new health: 1.0 - 0.5 = 0.5, and 0.5 -
    // 0.3 × 0.5 = 0.35.
    EXPECT_NEAR(peak(), 0.35f, 1e-3f) << "a loss of half: the curve at 0.5";

    view->UpdateHealthBar(0.7f);
    // Here the input is 0.5 - 0.7 = -0.2, giving 0.5 + 0.06 = 0.56. With the sign turned round it
    // would be 0.44, so this also pins the direction of the difference.
    EXPECT_NEAR(peak(), 0.56f, 1e-3f) << "a heal of a fifth from a trailing 0.5: the curve at -0.2";
    EXPECT_FLOAT_EQ(Slider("Trailing")->value(), 0.7f);

    // The first call aims for 0.35 (0.7 - 0.2 = 0.5). After 0.2 s the trailing bar has reached
    // 0.2, so the second call sees a difference of 0 and aims for 0.5. A peak of 0.35 would mean
    // the first glow was still in charge.
    view->UpdateHealthBar(0.2f);
    world.Tick(0.05, 4);
    view->UpdateHealthBar(0.2f);
    EXPECT_NEAR(peak(), 0.5f, 1e-3f) << "a new change restarts the glow from its own difference";
}

TEST_F(PlayerBattleInfoViewTest, RollingWithoutEnergyWarnsAndFlashesRedOnGameTime) {
    auto* red = Image("Red");
    EXPECT_FALSE(Shown(red)) << "hidden from the start";
    view->UpdateRollBar(0.4f, false);
    EXPECT_FLOAT_EQ(Slider("Roll")->value(), 0.4f);
    EXPECT_TRUE(warnings->shown.empty());

    // The second argument is what asks for the warning; the call with false above moved the bar
    // and nothing else.
    view->UpdateRollBar(0.1f, true);
    EXPECT_EQ(warnings->shown, std::vector<Utils::WarningType>{Utils::WarningType::NoEnergy});
    EXPECT_TRUE(Shown(red));
    // Half a second passes in real time, more than the 0.2 s _disableEffectTime, but no game time
    // does.
    Engine::Time::SetTimeScale(0.0);
    world.Tick(0.1, 5);
    EXPECT_TRUE(Shown(red)) << "paused game time holds it";
    Engine::Time::SetTimeScale(1.0);
    // 0.1 s of game time, half the wait, is used up before the second warning.
    world.Tick(0.05, 2);
    view->UpdateRollBar(0.1f, true);
    // Now 0.25 s of game time lie behind the first warning but only 0.15 s behind the second, so
    // the image stays only if the wait was restarted. The two frames after that bring the second
    // to 0.25 s.
    world.Tick(0.05, 3);
    EXPECT_TRUE(Shown(red)) << "a second warning restarts the wait";
    world.Tick(0.05, 2);
    EXPECT_FALSE(Shown(red));
}

TEST_F(PlayerBattleInfoViewTest, GoldCountsWithPooledBonusesAndChestsTickTheBox) {
    using Game::Level::RewardType;
    // The second argument is the new total and the third the amount just gained; a gain of 0 shows
    // no bonus.
    view->RefreshReward(RewardType::Gold, 120, 0);
    EXPECT_EQ(At<Engine::UI::Text>(*root, "Gold/Count")->text(), "120");
    EXPECT_TRUE(ShownBonuses().empty());

    view->RefreshReward(RewardType::Gold, 150, 30);
    world.Tick();
    EXPECT_EQ(ShownBonuses(), std::vector<std::string>{"+ 30"});
    // The first bonus is still playing its 0.5 s animation, so a second copy is needed beside it.
    view->RefreshReward(RewardType::Gold, 155, 5);
    world.Tick();
    EXPECT_EQ(ShownBonuses().size(), 2u);
    // 0.6 s outlasts the 0.5 s animation of both bonuses.
    world.Tick(0.1, 6);
    EXPECT_TRUE(ShownBonuses().empty()) << "each goes back to the pool when its animation ends";
    view->RefreshReward(RewardType::Gold, 160, 5);
    world.Tick();
    EXPECT_EQ(ShownBonuses(), std::vector<std::string>{"+ 5"});
    // Three bonuses were shown but only two copies exist, so the last one reused a copy. Passing
    // true brings inactive objects into the count.
    EXPECT_EQ(root->GetComponentsInChildren<Effects::RewardEffect>(true).size(), 3u) << "the template and two copies";

    auto* full = Image("Chest/Full");
    auto* empty = Image("Chest/Empty");
    view->RefreshReward(RewardType::RareChest, 0, 0);
    // 0.7 s would be enough for two fades of 0.3 s, one after the other, had they started.
    world.Tick(0.1, 7);
    EXPECT_FLOAT_EQ(full->color().a, 0.0f) << "an empty chest count ticks nothing";
    EXPECT_EQ(At<Engine::UI::Text>(*root, "Gold/Count")->text(), "160") << "nor counts as gold";

    Engine::Time::SetTimeScale(0.0);
    view->RefreshReward(RewardType::RareChest, 1, 0);
    world.Tick(0.1, 4);
    EXPECT_FLOAT_EQ(full->color().a, 1.0f) << "on real time";
    // Fading together, both checks would be done by 0.4 s and this one would be at 0. It starts
    // only after the full check's 0.3 s, and by 0.8 s both fades are over.
    EXPECT_GT(empty->color().a, 0.3f) << "the empty check waits its turn";
    world.Tick(0.1, 4);
    EXPECT_FLOAT_EQ(empty->color().a, 0.0f);
}

TEST_F(PlayerBattleInfoViewTest, TheChestGroupShowsFromOneChest) {
    // The sprite needs no texture, as only its identity is compared.
    auto icon = Engine::Render::Sprite::Create(nullptr, {0, 0, 8, 8});
    view->SetChest(icon, 1);
    EXPECT_TRUE(Shown(At<Engine::UI::RectTransform>(*root, "Chest")));
    EXPECT_EQ(Image("Chest/Icon")->sprite(), icon);
    view->SetChest(icon, 0);
    EXPECT_FALSE(Shown(At<Engine::UI::RectTransform>(*root, "Chest")));
}

} // namespace
} // namespace UI
