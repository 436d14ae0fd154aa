/*
 * Checks two components that adapt a widget to the screen's width-to-height ratio, compared with a
 * base ratio of 1.5. One multiplies the whole scale; the other stretches only width and x
 * position. Each case sets the global screen size, builds a new widget, configures the component
 * and ticks once before reading the result.
 */
#include "ui/utils/WidgetScaler.h"
#include "ui/utils/WidgetSizer.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A size for the case tables only; the components read Engine::Screen, which each case sets from
// it.
struct Screen {
    int width;
    int height;
};

class WidgetScalingTest : public ::testing::Test {
protected:
    Halvo::Testing::TestWorld world;
};

} // namespace

TEST_F(WidgetScalingTest, TheScalerScalesByTheReferenceOverTheScreenRatio) {
    struct Case {
        Screen screen;
        bool whenMore;
        bool whenLess;
        float scale;
    };
    // The factor is base over actual ratio: 1.5 / 2 = 0.75 and 1.5 / 1.25 = 1.2. A switched-off
    // direction or an equal ratio leaves 1.
    const std::vector<Case> cases = {
        {{2000, 1000}, true, true, 0.75f}, // wider: shrinks
        {{1250, 1000}, true, true, 1.2f},  // narrower: grows
        {{1500, 1000}, true, true, 1.0f},  {{2000, 1000}, false, true, 1.0f}, {{1250, 1000}, true, false, 1.0f},
    };
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.screen.width, c.screen.height);
        auto* object = Engine::SceneObject::Create("widget");
        // A starting scale other than 1 shows that the factor multiplies the existing scale
        // instead of replacing it: 2 x 0.75 = 1.5.
        object->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        auto* scaler = object->AddComponent<UI::Utils::WidgetScaler>();
        scaler->SetBaseRatio(1.5f);
        scaler->SetUseWhenMore(c.whenMore);
        scaler->SetUseWhenLess(c.whenLess);
        world.Tick();
        const Engine::Vector3 scale = object->transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, 2.0f * c.scale) << c.screen.width;
        EXPECT_FLOAT_EQ(scale.z, 2.0f * c.scale) << c.screen.width;
    }
}

TEST_F(WidgetScalingTest, TheSizerWidensOnlyOnWiderScreens) {
    struct Case {
        Screen screen;
        bool whenMore;
        float k;
    };
    // The factor is the inverse of the scaler's, 2 / 1.5 = 4/3, and applies only to wider screens
    // with the flag on.
    for (const Case& c :
         {Case{{2000, 1000}, true, 4.0f / 3.0f}, Case{{1250, 1000}, true, 1.0f}, Case{{2000, 1000}, false, 1.0f}}) {
        Engine::Screen::SetSize(c.screen.width, c.screen.height);
        auto* rect = Engine::SceneObject::Create("widget")->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({300.0f, 80.0f});
        rect->transform().SetLocalPosition({60.0f, 10.0f, 0.0f});
        auto* sizer = rect->sceneObject().AddComponent<UI::Utils::WidgetSizer>();
        sizer->SetBaseRatio(1.5f);
        sizer->SetUseWhenMore(c.whenMore);
        world.Tick();
        // On the wide screen the width goes from 300 to 400 and x from 60 to 80, while height and
        // y stay as set.
        EXPECT_FLOAT_EQ(rect->rect().width, 300.0f * c.k);
        EXPECT_FLOAT_EQ(rect->rect().height, 80.0f);
        EXPECT_FLOAT_EQ(rect->transform().localPosition().x, 60.0f * c.k);
        EXPECT_FLOAT_EQ(rect->transform().localPosition().y, 10.0f);
    }
}
