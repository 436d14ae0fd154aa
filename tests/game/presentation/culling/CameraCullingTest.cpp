/*
 * Checks that the camera's visibility tests use its position at the moment of the call: no frame
 * passes between moving and asking.
 */
#include "CullingScene.h"

#include "game/presentation/culling/CameraCulling.h"
#include "game/presentation/culling/CameraEx.h"

namespace CullingTest {
namespace {

using CameraCullingTest = CullingScene;

TEST_F(CameraCullingTest, TheCamerasOwnTestsSeeTheCameraAsItIsAtEachCall) {
    auto* culling = camera->sceneObject().AddComponent<GameCamera::CameraCulling>();
    Engine::SceneObject* object = MakeSprite("Thing", {12.0f, 0.0f, 0.0f});
    const auto& renderer = *object->GetComponent<Engine::Render::SpriteRenderer>();
    struct Case {
        Engine::Vector3 cameraAt;
        bool visible;
    };
    // The sprite spans x 11.5 to 12.5. The view ends at x 10, then at 15, and last covers y 15 to
    // 25, above the sprite.
    const Case cases[] = {{{0.0f, 0.0f, -10.0f}, false}, {{5.0f, 0.0f, -10.0f}, true}, {{5.0f, 20.0f, -10.0f}, false}};
    for (const Case& c : cases) {
        camera->transform().SetPosition(c.cameraAt);
        EXPECT_EQ(culling->CheckVisible(renderer.bounds()), c.visible) << c.cameraAt.x << "," << c.cameraAt.y;
        EXPECT_EQ(GameCamera::CameraEx::IsObjectVisible(*camera, renderer), c.visible);
    }
}

} // namespace
} // namespace CullingTest
