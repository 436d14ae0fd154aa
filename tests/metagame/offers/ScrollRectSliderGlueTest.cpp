/*
 * Loads a template with a scroll view, a slider and a glue component that refers to both, then
 * moves one control and reads the other. The listeners added by the fixture count raised changes,
 * so a change sent back to the control it came from shows up as an extra count even when the
 * values look right. Positions beyond the slider's range and the removal of the glue are covered
 * as well.
 */
#include "metagame/offers/ScrollRectSliderGlue.h"

#include "tests/metagame/offers/PrefabsTestSupport.h"

#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A horizontal scroll view four views wide and a slider that stops at 0.5, glued together; each control counts
// the changes it raises.
class ScrollRectSliderGlueTest : public ::testing::Test {
protected:
    // The glue finds its controls through ids 1 and 4 of the template. With content 400 wide in a
    // viewport of 100, 300 units can be scrolled, so position 0.8 stands for 240 of them.
    ScrollRectSliderGlueTest() {
        root = Metagame::Offers::Testing::InstantiateTemplate(R"({"objects": [{"name": "Root", "children": [
            {"name": "Scroll", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
                {"type": "ScrollRect", "id": 1, "fields": {"content": {"ref": 3}, "viewport": {"ref": 2},
                 "horizontal": true, "vertical": false}}],
             "children": [{"name": "Viewport", "id": 2,
                "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}}],
                "children": [{"name": "Content", "id": 3,
                    "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 100]}}]}]}]},
            {"name": "Slider", "components": [{"type": "RectTransform"},
                {"type": "Slider", "id": 4, "fields": {"minValue": 0, "maxValue": 0.5}}]},
            {"name": "Glue", "components": [{"type": "ScrollRectSliderGlue",
                "fields": {"_scrollRect": {"ref": 1}, "_slider": {"ref": 4}}}]}]}]})",
                                                              _template);
        scroll = root->GetComponentInChildren<Engine::UI::ScrollRect>();
        slider = root->GetComponentInChildren<Engine::UI::Slider>();
        // Added once the template is in place, so the counts start at zero whatever was raised
        // while it loaded.
        scroll->onValueChanged().AddListener([this](Engine::Vector2) { ++scrolls; });
        slider->onValueChanged().AddListener([this](float) { ++slides; });
    }

    // Declared first, so the world outlives the template and the counters during destruction.
    Halvo::Testing::TestWorld world;
    std::unique_ptr<Engine::Template> _template;
    Engine::SceneObject* root = nullptr;
    Engine::UI::ScrollRect* scroll = nullptr;
    Engine::UI::Slider* slider = nullptr;
    int scrolls = 0;
    int slides = 0;
};

TEST_F(ScrollRectSliderGlueTest, EachSideFollowsTheOtherWithoutEchoingBack) {
    // The slider clamps 0.8 to its end: an echo would move the view back to 0.5.
    scroll->SetHorizontalNormalizedPosition(0.8f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.8f);
    // An echo of the clamped 0.5 would raise a second scroll change here.
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(slides, 1);

    // 0.2 lies inside both ranges, so the two sides agree exactly; each count grows by one from
    // the first half of the test.
    slider->SetValue(0.2f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.2f);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(slides, 2);
}

TEST_F(ScrollRectSliderGlueTest, AScrollOutsideTheRangeSetsTheSliderClampedToIt) {
    const struct {
        float x;
        float value;
    } cases[] = {{-0.4f, 0.0f}, {0.25f, 0.25f}, {1.7f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // Raising the event directly hands the glue positions such as -0.4 and 1.7 without moving
        // the view itself.
        scroll->onValueChanged().Invoke(Engine::Vector2{c.x, 0.0f});
        EXPECT_FLOAT_EQ(slider->value(), c.value);
    }
}

TEST_F(ScrollRectSliderGlueTest, NothingIsHeardOnceTheGlueIsGone) {
    Engine::Object::Destroy(&root->transform().Find("Glue")->sceneObject());
    // The tick lets the destruction run its course before the view moves.
    world.Tick();
    scroll->SetHorizontalNormalizedPosition(0.4f);
    // 0.4 is within the slider's range, so a listener left behind would show here and not be
    // hidden by clamping.
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

} // namespace
