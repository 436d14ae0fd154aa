/*
 * Checks the property store of a material and how renderers share or copy materials. A material
 * maps names to typed values, and copying it gives an independent set of values and keywords. A
 * renderer hands out its shared material unchanged through one accessor and makes a private copy
 * through the other, so the order of those calls decides which object is seen. The last test
 * covers the mapping between sorting layer names and ids.
 */
#include "platform/render/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using Engine::Color;
using Engine::Render::Material;
using Engine::Render::Texture2D;

TEST(MaterialTest, PropertiesReadBackByKindAndExistOnceSet) {
    Material material("Sprites/Default", "tint");
    EXPECT_FALSE(material.HasProperty("_Amount"));
    // Reading a property that was never set gives zero or null instead of throwing, so HasProperty
    // is the way to tell unset from zero.
    EXPECT_EQ(material.GetFloat("_Amount"), 0.0f);
    EXPECT_EQ(material.mainTexture(), nullptr);

    auto texture = std::make_shared<Texture2D>("hero", 256, 128);
    material.SetFloat("_Amount", 0.25f);
    material.SetInt("_SrcMode", 5);
    material.SetColor("_Tint", Engine::Color{1.0f, 0.5f, 0.0f, 0.75f});
    material.SetVector("_PlayerPosition", {1.0f, 2.0f, 3.0f, 0.0f});
    material.SetMainTexture(texture);
    material.SetTextureOffset("_Mask", {0.5f, 0.0f});

    EXPECT_EQ(material.GetFloat("_Amount"), 0.25f);
    EXPECT_EQ(material.GetInt("_SrcMode"), 5);
    // Ints and floats count as one kind when read: the int 5 comes back as 5.0f, with no
    // exception.
    EXPECT_EQ(material.GetFloat("_SrcMode"), 5.0f);
    EXPECT_EQ(material.GetColor("_Tint"), (Engine::Color{1.0f, 0.5f, 0.0f, 0.75f}));
    EXPECT_EQ(material.GetVector("_PlayerPosition"), (Engine::Render::Vector4{1.0f, 2.0f, 3.0f, 0.0f}));
    // The main texture is just the property called _MainTex, reachable by either route.
    EXPECT_EQ(material.GetTexture("_MainTex"), texture);
    // Setting only the offset is enough to create the property, while its texture stays null.
    EXPECT_TRUE(material.HasProperty("_Mask"));
    EXPECT_EQ(material.GetTextureOffset("_Mask"), (Engine::Vector2{0.5f, 0.0f}));
    EXPECT_EQ(material.GetTexture("_Mask"), nullptr);
}

// A wrong kind is a caller's mistake and throws, unlike a missing name, which reads as a default.
TEST(MaterialTest, ReadingAPropertyAsAnotherKindThrows) {
    Material material("Unlit");
    material.SetFloat("_Amount", 1.0f);
    EXPECT_THROW(material.GetColor("_Amount"), std::logic_error);
    EXPECT_THROW(material.GetTexture("_Amount"), std::logic_error);
    material.SetColor("_Amount", Engine::Color{}); // a set replaces the kind
    EXPECT_THROW(material.GetFloat("_Amount"), std::logic_error);
}

TEST(MaterialTest, ACopyIsIndependentOfItsSource) {
    Material original("Lit", "base");
    original.SetFloat("_Amount", 1.0f);
    original.SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    Material copy(original);
    // Every change from here on is made to the copy: an existing value, the colour, the shader and
    // a new property. The original must show none of them.
    copy.SetFloat("_Amount", 2.0f);
    copy.SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    copy.SetShader("Other");
    copy.SetFloat("_New", 3.0f);

    EXPECT_EQ(original.GetFloat("_Amount"), 1.0f);
    EXPECT_EQ(original.color(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(original.shader(), "Lit");
    EXPECT_FALSE(original.HasProperty("_New"));
    EXPECT_EQ(copy.name(), "base");
}

TEST(MaterialTest, KeywordsSwitchOnAndOffAndACopyTakesThemAlong) {
    Material material("Water", "water");
    EXPECT_FALSE(material.IsKeywordEnabled("ENABLE_ADD_TEXTURE"));
    material.EnableKeyword("ENABLE_ADD_TEXTURE");
    material.EnableKeyword("ENABLE_ADD_TEXTURE");
    // Copied while the keyword is on, so the later disabling must reach only the source.
    const Material copy(material);
    material.DisableKeyword("ENABLE_ADD_TEXTURE");
    // Disabling a keyword that was never enabled does nothing.
    material.DisableKeyword("NEVER_ENABLED");
    EXPECT_FALSE(material.IsKeywordEnabled("ENABLE_ADD_TEXTURE")) << "enabling twice is still one switch";
    EXPECT_TRUE(copy.IsKeywordEnabled("ENABLE_ADD_TEXTURE"));
}

// Calling material() copies the shared material on the first call, puts the copy in the renderer's
// slot and returns that same copy afterwards. Merely reading through it therefore detaches the
// renderer from later changes to the shared material, whereas sharedMaterial() never copies.
TEST(RendererMaterialTest, MaterialCopiesTheSharedOneOnceAndLeavesOtherRenderersAlone) {
    Halvo::Testing::TestWorld world;
    auto shared = std::make_shared<Material>("Lit", "skin");
    shared->SetFloat("_Amount", 0.0f);
    auto* a = Engine::SceneObject::Create("a")->AddComponent<Engine::Render::SpriteRenderer>();
    auto* b = Engine::SceneObject::Create("b")->AddComponent<Engine::Render::SpriteRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    auto own = a->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "skin (Instance)");
    EXPECT_EQ(a->material(), own);
    // The copy has replaced the shared material in this renderer, so both accessors now agree.
    EXPECT_EQ(a->sharedMaterial(), own);
    own->SetFloat("_Amount", 1.0f);
    EXPECT_EQ(shared->GetFloat("_Amount"), 0.0f);
    EXPECT_EQ(b->sharedMaterial(), shared);

    auto given = std::make_shared<Material>("Lit", "given");
    b->SetMaterial(given);
    // A material given through SetMaterial already counts as the renderer's own, so it is returned
    // as it is, without a copy.
    EXPECT_EQ(b->material(), given);

    // Setting the list as shared makes each slot shared again, including the material that was
    // this renderer's own a moment ago, so materials() copies both.
    b->SetSharedMaterials({shared, given});
    auto all = b->materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(all[0], shared);
    EXPECT_NE(all[1], given);
    EXPECT_EQ(b->sharedMaterials(), all);
}

TEST(RendererMaterialTest, SortingLayerNamesAndIdsAgree) {
    Halvo::Testing::TestWorld world;
    auto* renderer = Engine::SceneObject::Create("a")->AddComponent<Engine::Render::SpriteRenderer>();
    EXPECT_EQ(renderer->sortingLayerName(), "Default");
    EXPECT_EQ(renderer->sortingLayerID(), 0);
    renderer->SetSortingLayerName("Effects");
    // The id is read back instead of being written into the test. What matters is that it differs
    // from the default layer's 0 and leads to the same name on another renderer.
    const int effects = renderer->sortingLayerID();
    EXPECT_NE(effects, 0);
    auto* other = Engine::SceneObject::Create("b")->AddComponent<Engine::Render::SpriteRenderer>();
    other->SetSortingLayerID(effects);
    EXPECT_EQ(other->sortingLayerName(), "Effects");
}

} // namespace
