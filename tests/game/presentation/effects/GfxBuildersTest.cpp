/*
 * Checks that graphics settings reach the objects they control: post-processing passes,
 * background, fishes and caustics. Each builder is given the settings record, reads it when it
 * comes to life and follows it again whenever the record is applied. Tests place a builder on an
 * inactive object, fill its fields, switch it on, and then change the settings through the
 * fixture. Changing the data alone notifies nobody; the Apply call on the record does that.
 */
#include "data/root/UserSettingsConfig.h"
#include "game/presentation/effects/BackgroundFxBuilder.h"
#include "game/presentation/effects/CausticFxBuilder.h"
#include "game/presentation/effects/FishesFxBuilder.h"
#include "game/presentation/effects/HalvoRuntimeBloom.h"
#include "game/presentation/effects/HalvoRuntimePostProcessBuilder.h"
#include "game/presentation/effects/HalvoRuntimeTone.h"
#include "game/presentation/effects/PostFxBuilder.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/IImageEffect.h"
#include "platform/render/RenderTexture.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace Gfx {
namespace {

using Engine::SceneObject;

class GfxBuildersTest : public ::testing::Test {
protected:
    // A builder of type T on an object that wakes once the settings are set.
    template <class T> T* Placed(const char* name) {
        // The builder is returned still inactive. The caller fills its remaining fields and then
        // activates the object, so the builder never wakes without settings or targets.
        auto* object = SceneObject::Create(name);
        object->SetActive(false);
        auto* builder = object->AddComponent<T>();
        builder->SetUserSettings(settings);
        return builder;
    }

    // Takes a plain function pointer, so the lambdas passed in cannot capture anything. The data
    // is changed first and applied afterwards, which means that several settings changed in one
    // call reach the listeners together.
    void Apply(void (*change)(Data::UserSettings&)) {
        change(settings->data());
        settings->Apply();
    }

    Halvo::Testing::TestWorld world;
    // Builders are given this same record, so a later change made here is seen by all builders of
    // the test.
    std::shared_ptr<Data::UserSettingsConfig> settings = std::make_shared<Data::UserSettingsConfig>();
};

// The graphics setting "postFx" decides which passes the camera's frame goes through.
TEST_F(GfxBuildersTest, ThePostFxSettingSwitchesTheCamerasPassesOnEachApply) {
    Engine::Screen::SetSize(1920, 1080);
    auto* cameraObject = SceneObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Engine::Render::Camera>();
    auto* postProcess = cameraObject->AddComponent<HalvoPostProcess::HalvoRuntimePostProcessBuilder>();
    postProcess->SetToneMaterial(std::make_shared<Engine::Render::Material>("Halvo/Tone", "Tone"));
    // Set directly, without applying: no builder exists yet, and this one has to pick the value up
    // by itself when created.
    settings->data().postFx = false;
    auto* builder = Placed<PostFxBuilder>("PostFx");
    builder->_postProcessBuilder = postProcess;
    builder->sceneObject().SetActive(true);
    world.Tick();

    // The pass record is global and keeps growing, so it is cleared before the effects run. The
    // count then covers exactly one frame.
    auto passes = [&] {
        Engine::Render::Graphics::ClearPasses();
        Engine::Render::RunImageEffects(*camera, std::make_shared<Engine::Render::RenderTexture>(1920, 1080), nullptr);
        return Engine::Render::Graphics::passes().size();
    };
    EXPECT_FALSE(postProcess->enableFx()) << "applied once when created";
    EXPECT_EQ(passes(), 0u);

    Apply([](Data::UserSettings& s) { s.postFx = true; });
    // Switching the setting on must leave a single tone component on the camera's object, since a
    // second one would add another pass.
    EXPECT_EQ(cameraObject->GetComponents<HalvoPostProcess::HalvoRuntimeTone>().size(), 1u);
    EXPECT_EQ(passes(), 2u) << "the tone, then the bloom without a configuration copying its frame";

    Apply([](Data::UserSettings& s) { s.postFx = false; });
    EXPECT_EQ(passes(), 0u);

    // The setting was switched off just before, so enableFx is false at this point. Applying true
    // would turn it on if the destroyed builder were still subscribed.
    SceneObject::DestroyImmediate(&builder->sceneObject());
    Apply([](Data::UserSettings& s) { s.postFx = true; });
    EXPECT_FALSE(postProcess->enableFx()) << "a destroyed builder no longer listens";
}

TEST_F(GfxBuildersTest, BackgroundAndFishesShowTheirObjectsWhileTheirSettingIsOnFromTheirStart) {
    auto* background = Placed<BackgroundFxBuilder>("Background");
    auto* fishes = Placed<FishesFxBuilder>("Fishes");
    auto* hills = SceneObject::Create("Hills");
    auto* fish = SceneObject::Create("Fish");
    // The list holds a null entry on purpose: a target left empty has to be skipped, while the
    // hills beside it are still switched.
    background->_background = {hills, nullptr};
    fishes->fishes = {fish};
    // Only the background is switched off. The fishes setting keeps its default, and the fish
    // staying visible shows that it is on.
    settings->data().background = false;
    background->sceneObject().SetActive(true);
    fishes->sceneObject().SetActive(true);
    EXPECT_TRUE(hills->activeSelf()) << "nothing before they start";
    world.Tick();
    EXPECT_FALSE(hills->activeSelf());
    EXPECT_TRUE(fish->activeSelf());

    // The two settings change in opposite directions in one apply, so a builder reading the
    // other's setting would fail one of the checks.
    Apply([](Data::UserSettings& s) {
        s.background = true;
        s.fishes = false;
    });
    EXPECT_TRUE(hills->activeSelf());
    EXPECT_FALSE(fish->activeSelf());
}

TEST_F(GfxBuildersTest, TheCausticSettingSwitchesItsCameraGroupAndTheMaterialsThatDeclareTheToggle) {
    auto* group = SceneObject::Create("Caustic cameras");
    auto water = std::make_shared<Engine::Render::Material>("Halvo/Water", "Water");
    // Setting a value declares the toggle on this material. The plain one lacks it, and must gain
    // neither the property nor the keyword.
    water->SetFloat("_EnableAddTexture", 0.0f);
    auto plain = std::make_shared<Engine::Render::Material>("Halvo/Sprite", "Plain");
    auto* caustic = Placed<CausticFxBuilder>("Caustic");
    caustic->causticCameraGroup = group;
    caustic->materials = {water, plain};
    caustic->sceneObject().SetActive(true);
    // No tick comes before these checks: this builder applies its setting on activation, whereas
    // the background and fishes wait for their start. The toggle's 0 becomes 1 and the shader
    // keyword follows it.
    EXPECT_TRUE(group->activeSelf());
    EXPECT_FLOAT_EQ(water->GetFloat("_EnableAddTexture"), 1.0f);
    EXPECT_TRUE(water->IsKeywordEnabled("ENABLE_ADD_TEXTURE"));
    EXPECT_FALSE(plain->HasProperty("_EnableAddTexture"));
    EXPECT_FALSE(plain->IsKeywordEnabled("ENABLE_ADD_TEXTURE"));

    Apply([](Data::UserSettings& s) { s.causticFx = false; });
    EXPECT_FALSE(group->activeSelf());
    EXPECT_FLOAT_EQ(water->GetFloat("_EnableAddTexture"), 0.0f);
    EXPECT_FALSE(water->IsKeywordEnabled("ENABLE_ADD_TEXTURE"));
}

TEST_F(GfxBuildersTest, WithoutASettingsRecordABuilderLeavesItsObjectsAlone) {
    auto* hills = SceneObject::Create("Hills");
    // Built by hand because the fixture's helper would supply the settings. Two frames give the
    // builder time to start, and the hills must then still be active.
    auto* object = SceneObject::Create("Background");
    object->SetActive(false);
    object->AddComponent<BackgroundFxBuilder>()->_background = {hills};
    object->SetActive(true);
    world.Tick(0.02, 2);
    EXPECT_TRUE(hills->activeSelf());
}

} // namespace
} // namespace Gfx
