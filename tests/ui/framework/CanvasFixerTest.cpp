/*
 * Checks that a canvas scaler is set to match height or width by comparing the screen's aspect
 * ratio with a limit, once on creation.
 */
#include "ui/framework/CanvasFixer.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

TEST(CanvasFixer, WideScreensMatchTheHeightOthersTheWidth) {
    struct Case {
        int width, height;
        float match;
    };
    for (const Case& c : {Case{2400, 1080, 1.0f}, Case{1920, 1080, 0.0f}, Case{1080, 1920, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Halvo::Testing::TestWorld world;
        Engine::Screen::SetSize(c.width, c.height);
        auto& object = *Engine::SceneObject::Create("canvas");
        object.SetActive(false);
        auto* scaler = object.AddComponent<Engine::UI::CanvasScaler>();
        // Neither expected result, so a fixer that wrote nothing would fail.
        scaler->SetMatchWidthOrHeight(0.5f);
        auto* fixer = object.AddComponent<UI::CanvasFixer>();
        fixer->SetCanvasScaler(scaler);
        fixer->SetRatio(1.8f);
        object.SetActive(true);
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match);

        Engine::Screen::SetSize(c.height, c.width);
        world.Tick();
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << "decided once, when created";
    }
}
