/*
 * Feeds counts, limits and slider records through a real controller into three kinds of view and
 * checks the texts, bars and fades that result. Each test builds its view on an inactive object,
 * binds the view's registration events to the controller, then activates and ticks so that the
 * refreshers are registered before the first push. Time moves when a test ticks the scenario,
 * which lets the fades and the bar's travel be checked at chosen moments.
 */
#include "ui/metagame/LimitItemInfoView.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/RefreshItemInfo.h"
#include "ui/metagame/RefreshSliderInfo.h"
#include "ui/metagame/SliderInfoView.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Metagame::EntityType;
using UI::Metagame::MetaGameUIController;
using UI::Metagame::RefreshItemInfo;
using UI::Metagame::RefreshSliderInfo;
using UI::Metagame::View::ItemInfoView;
using UI::Metagame::View::LimitItemInfoView;
using UI::Metagame::View::SliderInfoView;

namespace {

class InfoViewTest : public ::testing::Test {
protected:
    Halvo::Testing::Scenario scenario;
    Engine::SceneObject* root = Engine::SceneObject::Create("ui");
    MetaGameUIController* controller = root->AddComponent<MetaGameUIController>();

    // The scene binds a view's registration event to the controller.
    void Bind(UI::Metagame::RegisterRefreshEvent& event) {
        event.AddPersistentListener(UI::Metagame::RegisterRefreshEvent::Listener::Bind(
            static_cast<UI::Metagame::IEntityRefreshProvider*>(controller),
            &UI::Metagame::IEntityRefreshProvider::RegisterEntityRefresher));
    }
    void Push(EntityType type, int value) {
        controller->Refresh(type, std::make_shared<RefreshItemInfo>("id", type, value));
    }
    // The plain text is added before the localized one on the same object. Tests read the format
    // arguments of the localized one, so their checks do not depend on a translation.
    static Engine::UI::LocalizedText* MakeText(const std::string& name, Engine::SceneObject* parent) {
        auto* object = Engine::SceneObject::Create(name, parent);
        object->AddComponent<Engine::UI::Text>();
        return object->AddComponent<Engine::UI::LocalizedText>();
    }
};

} // namespace

TEST_F(InfoViewTest, QuickChangesFloatOnAlternatingDeltaTextsAfterASilentFirstValue) {
    auto* object = Engine::SceneObject::Create("gold", root);
    object->SetActive(false);
    auto* view = object->AddComponent<ItemInfoView>();
    auto* count = MakeText("count", object);
    auto* deltaA = Engine::SceneObject::Create("a", object)->AddComponent<Engine::UI::Text>();
    auto* deltaB = Engine::SceneObject::Create("b", object)->AddComponent<Engine::UI::Text>();
    view->SetCountText(count);
    view->SetDeltaTexts({deltaA, deltaB});
    view->SetFormats("+{0}", "-{0}");
    view->SetEntityType(EntityType::CurrencyGold);
    Bind(view->registrRefreshEvent());
    object->SetActive(true);
    scenario.Tick();

    Push(EntityType::CurrencyGold, 100);
    EXPECT_EQ(count->formatArguments(), std::vector<std::string>{"100"});
    EXPECT_EQ(deltaA->text(), "") << "the first value shows no change";
    // 130 - 100 is shown as +30, and four steps of 0.05 are enough for the text to fade in fully.
    Push(EntityType::CurrencyGold, 130);
    scenario.Tick(0.05, 4);
    EXPECT_EQ(deltaA->text(), "+30");
    EXPECT_NEAR(deltaA->color().a, 1.0f, 1e-3);
    // 125 - 130 is -5. The first text is still showing, so the second takes this change and the
    // two cross over within the next 0.2 s.
    Push(EntityType::CurrencyGold, 125);
    EXPECT_EQ(deltaB->text(), "-5") << "the busy text hands over to the other";
    scenario.Tick(0.05, 4);
    EXPECT_NEAR(deltaA->color().a, 0.0f, 1e-3);
    EXPECT_NEAR(deltaB->color().a, 1.0f, 1e-3);

    // Destruction takes effect by the tick that follows, so the push comes after the view has
    // withdrawn its refresher.
    Engine::Object::Destroy(object);
    scenario.Tick();
    Push(EntityType::CurrencyGold, 1); // withdrawn: nothing reaches the destroyed view
}

TEST_F(InfoViewTest, ALimitViewFillsByCountOverLimitAndShowsAnEmptyBarBeforeItsFirstLimit) {
    auto* object = Engine::SceneObject::Create("storage", root);
    object->SetActive(false);
    auto* view = object->AddComponent<LimitItemInfoView>();
    auto* slider = Engine::SceneObject::Create("bar", object)->AddComponent<Engine::UI::Slider>();
    auto* alert = Engine::SceneObject::Create("alert", object)->AddComponent<Engine::UI::CanvasGroup>();
    auto* limit = MakeText("limit", object);
    view->SetLimitViews(limit, slider, alert);
    view->SetEntityType(EntityType::CurrencyMetal);
    view->SetLimitEntityType(EntityType::MetalStorage);
    // Count and limit are two entity types with an event each, so both must be bound; a push of
    // either one redraws the bar.
    Bind(view->registrRefreshEvent());
    Bind(view->registrRefreshLimitEvent());
    object->SetActive(true);
    scenario.Tick();

    struct Step {
        EntityType type;
        int value;
        float fill;
        float alertAlpha;
    };
    // Fill is count / limit: 40 / 500 = 0.08, 500 / 500 = 1, 499 / 500 = 0.998. The alert shows
    // once the count reaches the limit, so it is on at 500 and off at 499, and also on at first,
    // when 40 stands against no limit.
    for (const auto& step :
         {Step{EntityType::CurrencyMetal, 40, 0.0f, 1.0f}, // no limit yet: empty, not 40 / 0
          Step{EntityType::MetalStorage, 500, 0.08f, 0.0f}, Step{EntityType::CurrencyMetal, 500, 1.0f, 1.0f},
          Step{EntityType::CurrencyMetal, 499, 0.998f, 0.0f}}) {
        Push(step.type, step.value);
        EXPECT_NEAR(slider->value(), step.fill, 1e-3) << step.value;
        EXPECT_FLOAT_EQ(alert->alpha(), step.alertAlpha) << step.value;
    }
    EXPECT_EQ(limit->formatArguments(), std::vector<std::string>{"500"});
}

TEST_F(InfoViewTest, ALevelUpWrapsTheBarThroughFullAtOneSpeedAfterTheDelay) {
    auto* object = Engine::SceneObject::Create("experience", root);
    object->SetActive(false);
    auto* view = object->AddComponent<SliderInfoView>();
    auto* slider = Engine::SceneObject::Create("bar", object)->AddComponent<Engine::UI::Slider>();
    auto* value = Engine::SceneObject::Create("value", object)->AddComponent<Engine::UI::Text>();
    auto* max = Engine::SceneObject::Create("max", object)->AddComponent<Engine::UI::Text>();
    view->SetViews(max, value, "{0}/{1}", slider);
    view->SetEntityType(EntityType::PlayerExperience);
    Bind(view->registrRefreshEvent());
    object->SetActive(true);
    scenario.Tick();

    auto push = [&](float v, float full, bool levelChange, bool maxValue) {
        controller->Refresh(EntityType::PlayerExperience,
                            std::make_shared<RefreshSliderInfo>("xp", 0, v, full, levelChange, maxValue));
    };
    // 80 / 100. The first record sets the bar at once, with no travel.
    push(80, 100, false, false);
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    // 30 / 120 = 0.25 on the new level. The text changes at once while the bar waits; it then has
    // 0.2 to go up to full and 0.25 from empty, 0.45 in all.
    push(30, 120, true, false);
    EXPECT_EQ(value->text(), "30/120");
    scenario.Tick(0.01, 99); // the delay
    EXPECT_NEAR(slider->value(), 0.8f, 0.02);
    // The first step ends the delay. At one speed over one second the wrap falls at 0.2 / 0.45 =
    // 0.44 s, hence 44 steps here and 56 below.
    scenario.Tick(0.01, 1 + 44); // 0.2 of 0.45 s up to full
    EXPECT_GT(slider->value(), 0.95f);
    scenario.Tick(0.01, 56); // the rest: 0.25 of 0.45 s from 0
    EXPECT_NEAR(slider->value(), 0.25f, 0.03);

    // With the max flag set, a full value of 0 must give an empty bar and not 0 / 0, and the max
    // text takes the place of the value text.
    push(0, 0, false, true);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(max->sceneObject().activeSelf());
    EXPECT_FALSE(value->sceneObject().activeSelf());
}
