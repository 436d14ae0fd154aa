/*
 * Sets up the small level that the culling tests share: a world, a main camera with a known view,
 * and helpers that make sprites, strategies and configurations. Tests place objects against the
 * camera's fixed edges, so changing the screen size or the camera here shifts the expected results
 * in the test files. Strategies and configurations are registered as assets, and the helpers hand
 * back plain pointers that the caller does not own.
 */
#pragma once

#include "game/presentation/culling/CullStrategyConfig.h"
#include "game/presentation/culling/Registration.h"
#include "game/shared/IFrustumCullListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CullingTest {

// Hears every visibility change of its object, as "on" and "off".
class RecordingListener : public Engine::Component, public FrustumCulling::Core::IFrustumCullListener {
public:
    // Repeats are kept, so a test that compares the whole list also notices a call made without a
    // change.
    void OnEnableChanged(bool value) override { heard.push_back(value ? "on" : "off"); }
    std::vector<std::string> heard;
};

// A level with the main camera at the origin looking at x in [-10, 10] and y in [-5, 5]; sprites are one unit square.
class CullingScene : public ::testing::Test {
protected:
    CullingScene() {
        FrustumCulling::RegisterTypes();
        // Width over height is 2, so the orthographic size of 5, half the view's height, gives a
        // half width of 10.
        Engine::Screen::SetSize(2000, 1000);
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Render::Camera::MainCameraTag);
        cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        camera->SetOrthographicSize(5.0f);
    }
    // The screen size outlives the fixture, so it is set back for the tests that follow.
    ~CullingScene() override { Engine::Screen::SetSize(1920, 1080); }

    Engine::Render::SpriteRenderer* AddSprite(Engine::SceneObject& object) {
        auto* renderer = object.AddComponent<Engine::Render::SpriteRenderer>();
        renderer->SetSprite(sprite);
        return renderer;
    }
    Engine::SceneObject* MakeSprite(const std::string& name, Engine::Vector3 position,
                                    Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        object->transform().SetPosition(position);
        AddSprite(*object);
        return object;
    }
    // A configuration asset kept by the asset cache, as one loaded from a file would be.
    template <class Strategy> Strategy* AddStrategy(const std::string& path, std::vector<std::string> typeNames) {
        auto* strategy = Engine::Resources::AddOverride(path, std::make_unique<Strategy>());
        strategy->typeNames = std::move(typeNames);
        return strategy;
    }
    FrustumCulling::Strategy::CullStrategyConfig*
    AddConfig(std::vector<FrustumCulling::Strategy::BoundsStrategyBase*> strategies) {
        auto* config = Engine::Resources::AddOverride("Culling/Config",
                                                      std::make_unique<FrustumCulling::Strategy::CullStrategyConfig>());
        // Keeps the caller's order, which decides between strategies that name the same type.
        for (auto* strategy : strategies)
            config->bounds.emplace_back(strategy);
        return config;
    }

    // Built before the constructor's body, which already creates the camera's object in it.
    Halvo::Testing::TestWorld world;
    Engine::Render::Camera* camera = nullptr;
    std::shared_ptr<Engine::Render::Sprite> sprite =
        Engine::Render::Sprite::Create(nullptr, {0.0f, 0.0f, 100.0f, 100.0f});
};

} // namespace CullingTest
