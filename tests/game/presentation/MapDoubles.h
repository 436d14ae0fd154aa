/*
 * Supplies the map and minimap tests with a settable map object, a settable mission controller,
 * and helpers that make sprites and images. The doubles are real components, so they live on scene
 * objects, and their getters return public fields that a test may change between ticks.
 */
#pragma once

#include "game/presentation/IMapGameController.h"
#include "game/presentation/MinimapSpriteInfo.h"
#include "game/shared/IMinimapObject.h"

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace Halvo::Testing::Maps {

using UI::Elements::OnMapObjectViewType;

// A scene object as the maps see it: a kind, a facing and an own sprite that the test sets.
class MapObjectDouble : public Engine::Component, public UI::Elements::IMinimapObject {
public:
    Engine::Transform* GetTransform() override { return &transform(); }
    // Read afresh on each call, so setting kind to Hide in mid-test makes a living object count as
    // gone.
    OnMapObjectViewType ShowTypeObject() override { return kind; }
    float GetScaleX() override { return scaleX; }
    std::shared_ptr<Engine::Render::Sprite> GetCustomSprite() override { return customSprite; }

    OnMapObjectViewType kind = OnMapObjectViewType::Enemy;
    // Negative for an object facing left.
    float scaleX = 1.0f;
    // Null unless a test sets it.
    std::shared_ptr<Engine::Render::Sprite> customSprite;
};

// The mission controller's side of the maps: the level centre, the level path switch and the add-object listeners.
class MapGameControllerDouble : public Engine::Component, public UI::Elements::IMapGameController {
public:
    Engine::Transform* GetCenterLevel() override { return center; }
    Game::Level::LevelModel* GetLevelModel() override { return levelModel; }
    // Listeners are really kept, so a test announces a new object by raising added.
    void RegisterAddMiniMapObjectAction(const AddMiniMapObjectAction& action) override { added += action; }
    void UnregisterAddMiniMapObjectAction(const AddMiniMapObjectAction& action) override { added -= action; }
    bool IsNeedShowLevelPath() const override { return showPath; }

    // Borrowed, and null until the fixture sets it.
    Engine::Transform* center = nullptr;
    Game::Level::LevelModel* levelModel = nullptr;
    bool showPath = true;
    Runtime::Event<UI::Elements::IMinimapObject*> added;
};

// Makes a new texture and sprite per call, so tests can tell sprites apart by pointer. The
// rectangle covers the whole texture for whole-number sizes; a fraction is cut off the texture's
// size but not off the rectangle.
inline std::shared_ptr<Engine::Render::Sprite> MakeSprite(float width = 8.0f, float height = 8.0f) {
    auto texture =
        std::make_shared<Engine::Render::Texture2D>("icon", static_cast<int>(width), static_cast<int>(height));
    return Engine::Render::Sprite::Create(texture, {0.0f, 0.0f, width, height});
}

// One sprite per kind, each its own.
inline std::vector<UI::Elements::MinimapSpriteInfo> SpritesFor(const std::vector<OnMapObjectViewType>& kinds) {
    std::vector<UI::Elements::MinimapSpriteInfo> infos;
    // Keeps the order given, and a kind listed twice gets two entries.
    for (OnMapObjectViewType kind : kinds)
        infos.push_back({kind, MakeSprite()});
    return infos;
}

// The object is switched on or off only after both components are on it. Pass false for images
// that must start hidden, such as icon templates. The image belongs to the scene object, so
// callers must not delete it.
inline Engine::UI::Image* AddImage(const std::string& name, Engine::SceneObject* parent, bool active = true) {
    auto* object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::UI::RectTransform>();
    auto* image = object->AddComponent<Engine::UI::Image>();
    object->SetActive(active);
    return image;
}

} // namespace Halvo::Testing::Maps
