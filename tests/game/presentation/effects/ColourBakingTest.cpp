/*
 * Checks the colour baking that runs outside play: sprites tinted from the vertex colours of the
 * terrain beneath them, and grass that stores its height in the blue channel. The tests build
 * square meshes with coloured corners, place sprites over them and tick the world. The recolouring
 * gathers its sprites on one frame and tints them in batches on later ones, so the number of ticks
 * matters. The playing flag is global state that the fixture switches off and puts back.
 */
#include "game/presentation/effects/GrassSpritesPackH.h"
#include "game/presentation/effects/SpriteRecolorAction.h"
#include "game/presentation/effects/SpritesRecolor.h"
#include "platform/engine/Application.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/terrain/TerrainPath.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::Render::Material;
using Engine::Render::Mesh;
using Engine::Render::SpriteRenderer;
using HalvoLighting::SpriteRecolorAction;

// Channels are compared with a small tolerance because interpolated and packed values are results
// of float arithmetic.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// The square (0, 0)-(size, size) in the mesh's space as two triangles, corners coloured bottom-left,
// bottom-right, top-right, top-left.
std::shared_ptr<Mesh> Square(float size, std::vector<Color> colors) {
    auto mesh = std::make_shared<Mesh>("ground");
    const std::vector<Vector3> vertices{{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}};
    mesh->SetVertices(vertices);
    // Colours are set only when there is one for each vertex. An empty list therefore gives a mesh
    // without colours, which the interpolation test uses for its last check.
    if (colors.size() == vertices.size())
        mesh->SetColors(colors);
    // Both triangles share the diagonal from vertex 0 to vertex 2. A point below it blends red,
    // green and blue in the interpolation test, a point above it red, blue and white.
    const std::vector<int> triangles{0, 1, 2, 0, 2, 3};
    mesh->SetTriangles(triangles);
    return mesh;
}

class ColourBakingTest : public ::testing::Test {
protected:
    // The flag is static and outlives the fixture, so the destructor has to restore it or later
    // tests in the same process would run as if outside play. The world member is already built
    // when the flag goes off, and is still alive when it goes back on.
    ColourBakingTest() { Engine::Application::SetPlaying(false); }
    ~ColourBakingTest() override { Engine::Application::SetPlaying(true); }

    // The mesh filter and renderer are in place before the TerrainPath is added. The sorting order
    // decides which terrain wins where two overlap.
    Engine::Terrain::TerrainPath* Terrain(std::shared_ptr<Mesh> mesh, int sortingOrder, Vector3 position = {}) {
        auto* object = SceneObject::Create("Terrain");
        object->transform().SetPosition(position);
        object->AddComponent<Engine::Render::MeshFilter>()->SetSharedMesh(std::move(mesh));
        object->AddComponent<Engine::Render::MeshRenderer>()->SetSortingOrder(sortingOrder);
        return object->AddComponent<Engine::Terrain::TerrainPath>();
    }

    // The material is attached as the shared one, so sprites given the same pointer belong to the
    // same group for the recolouring.
    SpriteRenderer* Sprite(Vector3 position, std::shared_ptr<Material> material, Color color = Color::white()) {
        auto* object = SceneObject::Create("Bush");
        object->transform().SetPosition(position);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->SetSharedMaterial(std::move(material));
        sprite->SetColor(color);
        return sprite;
    }

    Halvo::Testing::TestWorld world;
    std::shared_ptr<Material> decoration = std::make_shared<Material>("Halvo/Sprite-Lit", "Decoration");
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
};

// The colour inside a triangle blends its corners' by nearness; at a corner it is that corner's.
TEST_F(ColourBakingTest, AMeshColourIsInterpolatedFromTheCornersOfTheTriangleHoldingThePoint) {
    auto* object = SceneObject::Create("Ground");
    // The offset of 10 makes the transform matter: world point (12, 0) is (2, 0) in the mesh,
    // halfway between red and green, hence (0.5, 0.5, 0). World point (13, 1) is (3, 1), which
    // weighs red 0.25, green 0.5 and blue 0.25. World point (2, 2) would lie inside the square if
    // the offset were ignored, so it must not be found.
    object->transform().SetPosition({10, 0, 0});
    const auto mesh = Square(4, {red, green, blue, white});
    struct Case {
        Vector3 point;
        bool found;
        Color color;
    } cases[] = {
        {{10, 0, 0}, true, red},
        {{14, 0, 0}, true, green},
        {{14, 4, 0}, true, blue},
        {{10, 4, 0}, true, white},
        {{12, 0, 0}, true, {0.5f, 0.5f, 0, 1}},
        {{13, 1, 0}, true, {0.25f, 0.5f, 0.25f, 1}},
        {{9, 1, 0}, false, {0.5f, 0.5f, 0.5f, 1}},
        {{2, 2, 0}, false, {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at (" << c.point.x << ", " << c.point.y << ")");
        // The colour is checked for misses too: a failed lookup still writes opaque mid grey to
        // the output.
        Color color;
        EXPECT_EQ(SpriteRecolorAction::GetColorInPoint(*mesh, object->transform(), c.point, color), c.found);
        ExpectColor(color, c.color);
    }
    Color color;
    EXPECT_FALSE(SpriteRecolorAction::GetColorInPoint(*Square(4, {}), object->transform(), {12, 1, 0}, color))
        << "a mesh without one colour per vertex never matches";
}

TEST_F(ColourBakingTest, ASpriteTakesTheFrontTerrainsColourKeepsItsAlphaAndOffEveryTerrainTurnsGrey) {
    Terrain(Square(10, {red, red, red, red}), 1);
    // This terrain spans x from 5 to 15 and the red one x from 0 to 10. At x = 7 both hold the
    // point and the green one wins with sorting order 5 against 1; at x = 2 there is only red.
    Terrain(Square(10, {green, green, green, green}), 5, {5, 0, 0});
    auto* overlap = Sprite({7, 5, 0}, decoration, {1, 1, 1, 0.25f});
    auto* back = Sprite({2, 5, 0}, decoration);
    // Nothing lies under x = 30. Unlike a sprite on a terrain, this one does not keep its alpha of
    // 0.25: the grey replaces the whole colour, alpha 1 included.
    auto* off = Sprite({30, 5, 0}, decoration, {1, 1, 1, 0.25f});
    // Same shader and same place as the red sprite, but another material, so it must stay white.
    auto* other = Sprite({2, 5, 0}, std::make_shared<Material>("Halvo/Sprite-Lit", "Other"));
    auto* recolor = SceneObject::Create("Recolor")->AddComponent<HalvoLighting::SpritesRecolor>();
    recolor->spritesMaterial = decoration;
    recolor->autoUpdate = true;
    // Two frames are the minimum here: the first gathers the sprites, the second tints them, and
    // three sprites fit in one batch.
    world.Tick(0.02, 2);

    ExpectColor(overlap->color(), {0, 1, 0, 0.25f});
    ExpectColor(back->color(), red);
    ExpectColor(off->color(), {0.5f, 0.5f, 0.5f, 1});
    ExpectColor(other->color(), white);
}

TEST_F(ColourBakingTest, SpritesAreTintedTenAFrameInActionsOfTenTenAndFive) {
    Terrain(Square(100, {blue, blue, blue, blue}), 0);
    std::vector<SpriteRenderer*> sprites;
    // The sprites stand at x = 1 to 25, well inside the 100 wide terrain, so all of them can turn
    // blue.
    for (int i = 0; i < 25; ++i)
        sprites.push_back(Sprite({1.0f + i, 1, 0}, decoration));
    auto* recolor = SceneObject::Create("Recolor")->AddComponent<HalvoLighting::SpritesRecolor>();
    recolor->spritesMaterial = decoration;
    recolor->autoUpdate = true;

    world.Tick();
    // The batch sizes are read right after the gathering frame, before any batch has been worked
    // on: 25 sprites split into 10, 10 and 5.
    std::vector<std::size_t> sizes;
    for (const auto& action : recolor->recolorTask().actions())
        sizes.push_back(action.sprites().size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{10, 10, 5}));
    // Sprites start white, so counting the blue ones tells how many have been handled so far.
    auto tinted = [&] {
        int count = 0;
        for (const auto* sprite : sprites)
            count += sprite->color() == blue;
        return count;
    };
    EXPECT_EQ(tinted(), 0) << "the pass is gathered on one frame and worked on the next ones";
    // One batch is finished per tick, so the running total goes 10, 20, 25 and the task is ready
    // after the third.
    for (int expected : {10, 20, 25}) {
        world.Tick();
        EXPECT_EQ(tinted(), expected);
    }
    EXPECT_TRUE(recolor->recolorTask().Ready());
}

TEST_F(ColourBakingTest, NothingIsTintedInPlayOrWithoutAutoUpdate) {
    Terrain(Square(10, {red, red, red, red}), 0);
    auto* sprite = Sprite({1, 1, 0}, decoration);
    auto* recolor = SceneObject::Create("Recolor")->AddComponent<HalvoLighting::SpritesRecolor>();
    recolor->spritesMaterial = decoration;
    // Three ticks would be enough to gather and tint a single sprite, so a white result means the
    // pass did not run. Here play is off and autoUpdate is still false.
    world.Tick(0.02, 3);
    ExpectColor(sprite->color(), white);
    recolor->autoUpdate = true;
    // Play goes on before the next tick, so no frame runs with autoUpdate set and play off, the
    // one combination that would tint the sprite.
    Engine::Application::SetPlaying(true);
    world.Tick(0.02, 3);
    ExpectColor(sprite->color(), white);
}

// Blue becomes (y - min) / (max - min) and the other channels stay. With a band from 2 to 6,
// height 4 gives 2 / 4 = 0.5, and height 10 gives 8 / 4 = 2, as the result is not clamped to 1.
TEST_F(ColourBakingTest, GrassKeepsItsHeightInItsMaterialsBandInTheBlueChannel) {
    auto grassMaterial = std::make_shared<Material>("Halvo/Grass", "Grass");
    grassMaterial->SetFloat("_HeightMin", 2.0f);
    grassMaterial->SetFloat("_HeightMax", 6.0f);
    // This material has no _HeightMax, so there is no band to measure against and its blade keeps
    // its blue of 0.3.
    auto halfBand = std::make_shared<Material>("Halvo/Grass", "No max");
    halfBand->SetFloat("_HeightMin", 2.0f);
    auto* root = SceneObject::Create("Grass");
    root->AddComponent<Halvo::Fx::Sprites::Sources::GrassSpritesPackH>()->_applyOnUpdate = false;
    struct Case {
        float y;
        std::shared_ptr<Material> material;
        float blue;
    } cases[] = {
        {2.0f, grassMaterial, 0.0f},  {6.0f, grassMaterial, 1.0f}, {4.0f, grassMaterial, 0.5f},
        {10.0f, grassMaterial, 2.0f}, {4.0f, halfBand, 0.3f},
    };
    std::vector<SpriteRenderer*> blades;
    for (const Case& c : cases) {
        auto* blade = Sprite({0, c.y, 0}, c.material, {0.1f, 0.2f, 0.3f, 0.4f});
        // Blades are made children of the grass root because that is the object whose packing is
        // requested below.
        blade->transform().SetParent(&root->transform(), true);
        blades.push_back(blade);
    }
    world.Tick();
    {
        SCOPED_TRACE("packing only on request");
        ExpectColor(blades[0]->color(), {0.1f, 0.2f, 0.3f, 0.4f});
    }

    root->GetComponent<Halvo::Fx::Sprites::Sources::GrassSpritesPackH>()->Apply();
    for (std::size_t i = 0; i < blades.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "at height " << cases[i].y);
        ExpectColor(blades[i]->color(), {0.1f, 0.2f, cases[i].blue, 0.4f});
    }

    // Height 5 in the band from 2 to 6 gives 3 / 4 = 0.75. The old 0.5 is replaced, so packing
    // again does not build on the previous result.
    blades[2]->transform().SetPosition({0, 5, 0});
    root->GetComponent<Halvo::Fx::Sprites::Sources::GrassSpritesPackH>()->_applyOnUpdate = true;
    world.Tick();
    EXPECT_FLOAT_EQ(blades[2]->color().b, 0.75f) << "outside play it packs after each frame's updates";
}

} // namespace
