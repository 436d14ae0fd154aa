/*
 * Runs the image effects of the level template's main camera by hand and reads back the list of
 * passes they recorded. The camera is taken out of the sleeping level and ticked once so that its
 * effects are set up, then a phone-sized picture is sent through them. The order, shaders and
 * target sizes of the passes show whether the sample configuration arrived.
 */
#include "game/Registration.h"
#include "game/presentation/effects/HalvoBloomConfig.h"
#include "game/presentation/effects/HalvoRuntimePostProcessBuilder.h"
#include "game/presentation/effects/PostFxBuilder.h"
#include "tests/common/Scenario.h"
#include "tests/game/mission/LevelTemplateScene.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/IImageEffect.h"
#include "platform/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Game {
namespace {

// The level template's main camera builds its tone and bloom from the sample configuration, and the graphics
// settings reach it through the template's post-effects switch.
TEST(LevelPostEffectsTest, TheTemplatesMainCameraTonesAndBloomsAtAnEighthOfThePhonesScreen) {
    Halvo::Testing::Scenario scenario;
    Mission::RegisterTypes();
    Engine::SceneObject* parent = Testing::LoadLevelTemplate();
    ASSERT_FALSE(HasFailure());

    auto* builder = parent->GetComponentInChildren<HalvoPostProcess::HalvoRuntimePostProcessBuilder>(true);
    ASSERT_NE(builder, nullptr);
    auto* camera = builder->GetComponent<Engine::Render::Camera>();
    ASSERT_NE(camera, nullptr);
    auto* postFx = parent->GetComponentInChildren<Gfx::PostFxBuilder>(true);
    ASSERT_NE(postFx, nullptr);
    // The switch must point at the very builder on the camera, or the graphics settings would act
    // on another one.
    EXPECT_EQ(postFx->_postProcessBuilder.Get(), builder);

    // Only the camera wakes: the rest of the level stays asleep.
    Engine::Screen::SetSize(1080, 2340);
    // Detaching the camera from the inactive level makes it active, and the tick lets it start.
    camera->transform().SetParent(nullptr);
    scenario.Tick();
    // The pass list is global, so it is emptied after the tick to leave only the passes of the run
    // below.
    Engine::Render::Graphics::ClearPasses();
    ASSERT_TRUE(
        Engine::Render::RunImageEffects(*camera, std::make_shared<Engine::Render::RenderTexture>(1080, 2340), nullptr));
    const auto& passes = Engine::Render::Graphics::passes();
    ASSERT_EQ(passes.size(), 6u) << "tone, down-sample, blur across and down, bright pass, combine";
    EXPECT_EQ(passes[0].material->shader(), "Halvo/PostProcess/Tone");
    EXPECT_EQ(passes[1].material->shader(), "Halvo/PostProcess/DownSample");
    // An eighth of 1080 x 2340, rounded down: 135 and 292, from 292.5.
    EXPECT_EQ(passes[1].destination->width(), 135);
    EXPECT_EQ(passes[1].destination->height(), 292);
    EXPECT_EQ(passes[5].material->shader(), "Halvo/PostProcess/BloomCombine");
    // The null target given to RunImageEffects must come out at the last pass, so the combined
    // picture goes where the caller asked.
    EXPECT_EQ(passes[5].destination, nullptr);
    Engine::Application::SetContentPath({});
}

} // namespace
} // namespace Game
