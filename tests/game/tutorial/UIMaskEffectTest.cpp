/*
 * Checks what UIMaskEffect writes to an image's material on each tick: the positions, amounts and
 * radii of two cut-outs and a shared softness. A single scene is taken through three stages,
 * without a material, with one, and after a property is renamed, so each stage builds on the one
 * before and needs its own tick before the material is read.
 */
#include "game/tutorial/UIMaskEffect.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tessalind::Tutorials::Finger {
namespace {

TEST(UIMaskEffectTest, EachLateFrameSendsTheCutOutsWithSquaredRadiiAndSoftness) {
    Halvo::Testing::TestWorld world;
    Engine::Application::SetPlaying(true);
    Engine::SceneObject* overlay = Engine::SceneObject::Create("Overlay");
    auto* image = overlay->AddComponent<Engine::UI::Image>();
    Engine::SceneObject* first = Engine::SceneObject::Create("Hole", overlay);
    first->transform().SetLocalPosition({10.0f, -20.0f, 1.0f});
    Engine::SceneObject* second = Engine::SceneObject::Create("Hole1", overlay);
    second->transform().SetLocalPosition({-5.0f, 7.0f, 0.0f});
    auto* effect = overlay->AddComponent<UIMaskEffect>();
    effect->canvasRenderer = image;
    effect->maskPosition = &first->transform();
    effect->maskPosition1 = &second->transform();
    effect->amount = 0.75f;
    effect->radius1 = 100.0f;
    world.Tick();
    EXPECT_TRUE(image->material() == nullptr) << "without a material nothing is set, nothing fails";

    // The effect has already ticked without a material, so this also shows that one set later is
    // picked up without calling Init.
    auto material = std::make_shared<Engine::Render::Material>("Halvo/UI/TutorialMask");
    image->SetMaterial(material);
    world.Tick();
    EXPECT_EQ(material->GetVector("_Position"), (Engine::Render::Vector4{10.0f, -20.0f, 1.0f, 0.0f}));
    EXPECT_EQ(material->GetFloat("_Amount"), 0.75f);
    // Radii and softness arrive squared: the untouched defaults give 384² = 147456 here and 256² =
    // 65536 for `_Smooth`, and the 100 set above gives 10000 for `_Radius1`.
    EXPECT_EQ(material->GetFloat("_Radius"), 147456.0f);
    EXPECT_EQ(material->GetVector("_Position1"), (Engine::Render::Vector4{-5.0f, 7.0f, 0.0f, 0.0f}));
    EXPECT_EQ(material->GetFloat("_Amount1"), 0.0f);
    EXPECT_EQ(material->GetFloat("_Radius1"), 10000.0f);
    EXPECT_EQ(material->GetFloat("_Smooth"), 65536.0f);

    // In play a renamed property takes effect once resolved again.
    effect->smoothProperty = "_Softness";
    effect->smooth = 2.0f;
    world.Tick();
    // Changing the name alone does not bring the new property to the material; after Init, the
    // next tick writes 2² = 4 under it.
    EXPECT_FALSE(material->HasProperty("_Softness"));
    effect->Init();
    world.Tick();
    EXPECT_EQ(material->GetFloat("_Softness"), 4.0f);
}

} // namespace
} // namespace Tessalind::Tutorials::Finger
