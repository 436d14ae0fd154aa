#include "core/extensions/SpriteRendererToScreenSize.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace Halvo::Core {
namespace {

using Engine::SceneObject;
using Engine::Vector3;

class SpriteRendererToScreenSizeTest : public testing::Test {
protected:
    void SetUp() override { Engine::Screen::SetSize(1600, 900); }
    void TearDown() override { Engine::Screen::SetSize(1920, 1080); }

    void MakeMainCamera() {
        SceneObject* object = SceneObject::Create("camera");
        object->SetTag(Engine::Render::Camera::MainCameraTag);
        object->AddComponent<Engine::Render::Camera>()->SetOrthographicSize(4.5f);
    }

    // A 200 x 100 pixel sprite at 100 pixels per unit, with an off-centre pivot: 2 x 1 units.
    Engine::Render::SpriteRenderer* MakeSprite(SceneObject* parent, bool withSprite = true) {
        auto* renderer = SceneObject::Create("sprite", parent)->AddComponent<Engine::Render::SpriteRenderer>();
        if (withSprite)
            renderer->SetSprite(Engine::Render::Sprite::Create(nullptr, {0, 0, 200, 100}, {0.0f, 1.0f}));
        renderer->transform().SetLocalScale({3.0f, 3.0f, 3.0f});
        return renderer;
    }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    SceneObject* root = SceneObject::Create("background");
};

TEST_F(SpriteRendererToScreenSizeTest, StretchesEverySpriteInTheHierarchyToTheViewOnStart) {
    MakeMainCamera();
    Engine::Render::SpriteRenderer* own = root->AddComponent<Engine::Render::SpriteRenderer>();
    own->SetSprite(Engine::Render::Sprite::Create(nullptr, {0, 0, 400, 400}));
    Engine::Render::SpriteRenderer* child = MakeSprite(root);
    Engine::Render::SpriteRenderer* hidden = MakeSprite(root);
    hidden->sceneObject().SetActive(false);
    root->AddComponent<SpriteRendererToScreenSize>();
    EXPECT_EQ(child->transform().localScale(), Engine::Vector3(3, 3, 3)); // not before Start

    world.Tick();
    // The view is 9 units high and 16 wide.
    EXPECT_EQ(own->transform().localScale(), Engine::Vector3(4.0f, 2.25f, 1.0f));
    EXPECT_EQ(child->transform().localScale(), Engine::Vector3(8.0f, 9.0f, 1.0f));
    EXPECT_EQ(hidden->transform().localScale(), Engine::Vector3(3, 3, 3));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SpriteRendererToScreenSizeTest, WithoutAMainCameraOrASpriteNothingChanges) {
    Engine::Render::SpriteRenderer* fine = MakeSprite(root);
    auto* fitter = root->AddComponent<SpriteRendererToScreenSize>();
    EXPECT_THROW(fitter->ResizeSpriteToScreen(), std::logic_error);

    MakeMainCamera();
    MakeSprite(root, false);
    EXPECT_THROW(fitter->ResizeSpriteToScreen(), std::logic_error);
    EXPECT_EQ(fine->transform().localScale(), Engine::Vector3(3, 3, 3));
}

} // namespace
} // namespace Halvo::Core
