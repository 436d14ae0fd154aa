/*
 * Builds the level map's icons, opens and closes the map, and turns world positions into map
 * positions. Start derives the scales from the level model, makes icons for the minimap objects
 * already in the scene and registers for later ones. While the map is closed, Update swaps the
 * question marks of near rewards for their real sprites; while it is open, it handles pinch zoom.
 * SwitchMap stops the fog camera, blurs its texture for the mask, pauses the game, scrolls to the
 * hero and calls Refresh to place the icons; closing reverses the camera, pause and input changes.
 */
#include "game/presentation/Map.h"

#include "game/level/LevelModel.h"
#include "game/presentation/GUIController.h"
#include "game/presentation/effects/CameraFogOfWar.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/ui/Input.h"
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cmath>

namespace UI::Elements {

namespace {

constexpr std::string_view MaskTextureProperty = "_MaskTex";

// The controller above the map in the hierarchy wins over a search of the whole scene. The result
// can be null, which SwitchMap checks.
GUIController* FindGui(const Engine::Component& from) {
    if (auto* gui = from.GetComponentInParent<GUIController>())
        return gui;
    return Engine::Object::FindObjectOfType<GUIController>();
}

// The target is measured from the content's centre, so 0 gives 0.5. With content 2000, view 1000
// and both scales 1, w is 1000: a target of 250 gives 0.75, and 600 gives 1.1, cut to 1.
float ScrollAxis(float target, float contentSize, float contentScale, float scrollSize, float scrollScale) {
    const float w = contentSize * contentScale - scrollSize * scrollScale;
    // Content no larger than the view scrolls nowhere.
    if (w <= 0.0f)
        return 0.5f;
    return std::clamp((target * contentScale + 0.5f * w) / w, 0.0f, 1.0f);
}

} // namespace

// Gives map units per world unit: a mask 1000 wide over a level 50 wide makes 20. The width alone
// sets the scale for both axes. Start multiplies this value, so a later call replaces the product,
// level model factor included.
void Map::SetSize(Engine::Vector2 size) {
    if (Engine::UI::Image* mask = _maskImage.Get(); mask && size.x != 0.0f)
        _levelScale = mask->rectTransform().rect().width / size.x;
}

void Map::Start() {
    if (auto* fog = Engine::Object::FindObjectOfType<CameraFogOfWar>())
        if (auto* camera = fog->GetComponent<Engine::Render::Camera>())
            _maskCamera = camera;

    _gameController = FindMapGameController(*this);
    if (IMapGameController* controller = _gameController.Get()) {
        _centerLevel = controller->GetCenterLevel();
        _levelModel = controller->GetLevelModel();
    }

    // Without a level model or with a zero BaseScale, the configured scales and sizes stay in
    // force.
    if (_levelModel && _levelModel->BaseScale != 0.0f) {
        const float a = 2.0f / _levelModel->BaseScale;
        _levelScale *= a;
        Engine::UI::Image* mask = _maskImage.Get();
        // Makes the map sprite as wide as the scaled mask. With BaseScale 4, a is 0.5; a mask 1000
        // wide and a sprite 2000 wide give 0.25, and both then measure 500.
        if (mask && _levelModel->Map && _levelModel->Map->rect().width > 0.0f)
            _baseScale = a * mask->rectTransform().rect().width / _levelModel->Map->rect().width;
        for (Engine::UI::Image* image : {mask, _backgroundImage.Get()})
            if (image)
                image->transform().SetLocalScale({a, a, a});
        if (Engine::UI::Image* map = _map.Get()) {
            SetSpriteNativeSize(*map, _levelModel->Map);
            map->transform().SetLocalScale({_baseScale, _baseScale, 1.0f});
            for (Engine::UI::Image* path : {_pathDown.Get(), _pathUp.Get()}) {
                if (!path)
                    continue;
                SetSpriteNativeSize(*path, _levelModel->Path);
                path->transform().SetLocalScale(map->transform().localScale());
            }
            if (Engine::UI::RectTransform* content = _content.Get()) {
                // The content takes the map's scaled size, as its own scale is kept for zooming
                // and starts at the minimum.
                content->SetSizeDelta(map->rectTransform().sizeDelta() * _baseScale);
                content->transform().SetLocalScale({_minMapScale, _minMapScale, _minMapScale});
            }
        }
    }

    _mapChangeableObjects.clear();
    _mapVisibleObjects.clear();
    for (IMinimapObject* object : Engine::Object::FindObjectsOfType<IMinimapObject>())
        SetMapObjectByType(object);

    if (IMapGameController* controller = _gameController.Get())
        controller->RegisterAddMiniMapObjectAction(
            IMapGameController::AddMiniMapObjectAction::Bind(this, &Map::SetMapObjectByType));
}

void Map::OnDestroy() {
    // Binds the same object and method as Start did, so that the controller drops its callback
    // into this map before the map is gone.
    if (IMapGameController* controller = _gameController.Get())
        controller->UnregisterAddMiniMapObjectAction(
            IMapGameController::AddMiniMapObjectAction::Bind(this, &Map::SetMapObjectByType));
    Release();
}

// The kind is read once, on arrival, to choose the template and the number of icons. Start calls
// this for objects found in the scene, the controller for later ones.
void Map::SetMapObjectByType(IMinimapObject* o) {
    if (!o)
        return;
    const OnMapObjectViewType kind = o->ShowTypeObject();
    const MinimapSpriteInfo* info = FindSpriteInfo(_protoObjs, kind);
    std::shared_ptr<const Engine::Render::Sprite> sprite = info ? info->Sprite : nullptr;
    // Works by index because AddNewMapObject appends exactly one pair per call, even without a
    // template; size() - 1 is thus the pair just added.
    const auto scaled = [this](std::size_t index) {
        if (Engine::UI::Image* icon = _mapVisibleObjects[index].MinimapObj.Get())
            icon->transform().SetLocalScale(icon->transform().localScale() * _objScale);
    };
    switch (kind) {
    case OnMapObjectViewType::Unknown:
    case OnMapObjectViewType::Finish:
    case OnMapObjectViewType::SuperAttackAltar:
        AddNewMapObject(o, _objectUpMist.Get(), sprite);
        AddNewMapObject(o, _objectDownMistLevel2.Get(), sprite);
        break;
    case OnMapObjectViewType::Player:
        // Update's reveal, the scroll to the hero and Refresh all wait for this transform.
        _playerPosition = o->GetTransform();
        AddNewMapObject(o, _objectDownMistLevel5.Get(), sprite);
        scaled(_mapVisibleObjects.size() - 1);
        break;
    case OnMapObjectViewType::Enemy:
    case OnMapObjectViewType::EnemyWithPlayerHelperCharge:
        AddNewMapObject(o, _objectDownMistLevel4.Get(), sprite);
        scaled(_mapVisibleObjects.size() - 1);
        break;
    case OnMapObjectViewType::RewardChest:
    case OnMapObjectViewType::RewardGold: {
        // Drawn as the unknown sign until the hero comes near.
        if (const MinimapSpriteInfo* unknown = FindSpriteInfo(_protoObjs, OnMapObjectViewType::Unknown))
            sprite = unknown->Sprite;
        AddNewMapObject(o, _objectUpMist.Get(), sprite);
        const std::size_t before = _mapVisibleObjects.size();
        // This lower icon alone joins the changeable list; the one from _objectUpMist keeps the
        // unknown sprite. The list holds a copy of the pair, which refers to the same image, so a
        // sprite change shows on the map.
        AddNewMapObject(o, _objectDownMistLevel2.Get(), sprite);
        if (_mapVisibleObjects.size() > before)
            _mapChangeableObjects.push_back(_mapVisibleObjects.back());
        break;
    }
    case OnMapObjectViewType::Trap:
        AddNewMapObject(o, _objectDownMistLevel3.Get(), sprite);
        scaled(_mapVisibleObjects.size() - 1);
        break;
    case OnMapObjectViewType::Destructible:
        // Destructibles bring their own sprite instead of one looked up by kind.
        AddNewMapObject(o, _objectDownPath.Get(), o->GetCustomSprite());
        break;
    case OnMapObjectViewType::MovePlatform:
    case OnMapObjectViewType::Platform:
        AddNewMapObject(o, _objectDownMistLevel1.Get(), sprite);
        break;
    default:
        break;
    }
}

void Map::AddNewMapObject(IMinimapObject* o, Engine::UI::Image* prote,
                          std::shared_ptr<const Engine::Render::Sprite> sprite) {
    // A missing template adds a placeholder pair without an icon, so the callers' indexes stay right.
    Engine::UI::Image* icon = nullptr;
    if (prote) {
        // The copy goes under the template's parent, so it is drawn in the same layer.
        Engine::SceneObject* copy = Engine::Object::Instantiate(&prote->sceneObject(), prote->transform().parent());
        icon = copy->GetComponent<Engine::UI::Image>();
        copy->SetActive(true);
        SetSpriteNativeSize(*icon, std::move(sprite));
    }
    _mapVisibleObjects.emplace_back(icon, o);
}

bool Map::isOpen() const {
    return _isOpen;
}

bool Map::ShowsLevelPath() const {
    IMapGameController* controller = _gameController.Get();
    // With no controller to ask, the path is shown.
    return !controller || controller->IsNeedShowLevelPath();
}

void Map::Update() {
    if (_isOpen) {
        UpdateZoom();
        return;
    }
    if (!_playerPosition)
        return;
    // The countdown starts at 0, so the first check runs as soon as the hero is known; later ones
    // follow about every _refreshTime seconds of closed map.
    if (_time > 0.0f) {
        _time -= static_cast<float>(Engine::Time::deltaTime());
        return;
    }
    _time = _refreshTime;
    RevealNearRewards();
}

void Map::RevealNearRewards() {
    const Engine::Vector3 hero = _playerPosition->position();
    for (const MinimapObjectPair& pair : _mapChangeableObjects) {
        const OnMapObjectViewType kind = pair.Kind();
        // The kind is asked afresh on each pass, so an object that no longer reports itself as a
        // reward is passed over.
        if (kind != OnMapObjectViewType::RewardGold && kind != OnMapObjectViewType::RewardChest)
            continue;
        // A distance equal to the radius is still too far, so a radius of 0 reveals nothing. Once
        // swapped, the real sprite stays when the hero walks away.
        if (Engine::Vector3::Distance(pair.SceneObj->GetTransform()->position(), hero) >= _radius)
            continue;
        if (Engine::UI::Image* icon = pair.MinimapObj.Get())
            if (const MinimapSpriteInfo* info = FindSpriteInfo(_protoObjs, kind))
                icon->SetSprite(info->Sprite);
    }
}

void Map::SwitchMap() {
    _isOpen = !_isOpen;
    // The panel is switched before the scroll position is worked out and the icons are placed.
    if (Engine::UI::RectTransform* panel = _backgroundMapImage.Get())
        panel->sceneObject().SetActive(_isOpen);
    if (Sound::AudioSourceWrapper* audio = _audioSourceWrapper.Get())
        audio->Play();
    GUIController* gui = FindGui(*this);
    Engine::Render::Camera* camera = _maskCamera.Get();

    if (!_isOpen) {
        Release();
        if (camera)
            camera->SetEnabled(true);
        if (gui) {
            gui->EnablePause(false);
            gui->EnableInput(true, JoystickBlockType::NONE);
        }
        return;
    }

    if (camera) {
        // The stopped camera's texture keeps what the hero has uncovered.
        camera->SetEnabled(false);
        if (const std::shared_ptr<Engine::Render::RenderTexture>& target = camera->targetTexture()) {
            // Hands back a texture still held, since the assignment below would drop it without
            // returning it to the pool.
            Release();
            _tempTexture = Blur(target);
            if (Engine::UI::Image* mask = _maskImage.Get()) {
                if (!mask->material())
                    mask->SetMaterial(std::make_shared<Engine::Render::Material>("UI/Default"));
                mask->material()->SetTexture(MaskTextureProperty, _tempTexture);
            }
            // The soft mask takes the unblurred texture, the mask's material the blurred one.
            if (Engine::UI::SoftMask* soft = _softmaskImage.Get())
                soft->SetTexture(target);
        }
    }
    if (gui) {
        gui->EnablePause(true);
        gui->EnableInput(false, JoystickBlockType::All);
    }
    Engine::UI::ScrollRect* scroll = _scrollRect.Get();
    Engine::UI::RectTransform* content = _content.Get();
    if (scroll && content && _playerPosition) {
        const Engine::Vector3 centre = _centerLevel ? _centerLevel->position() : Engine::Vector3{};
        // A hero 10 units right of the centre at a level scale of 20 stands at 200 in content
        // units; ScrollAxis adds the content's zoom.
        const Engine::Vector3 target = (_playerPosition->position() - centre) * _levelScale;
        scroll->SetNormalizedPosition(CalculateScrollPosition({target.x, target.y}, scroll->rectTransform(), *content));
    }
    // Must come after _isOpen has turned true, as Refresh places icons on an open map alone.
    Refresh();
}

Engine::Vector2 Map::CalculateScrollPosition(Engine::Vector2 targetPosition, const Engine::UI::RectTransform& scroll,
                                             const Engine::UI::RectTransform& content) {
    const Engine::Vector3 contentScale = content.transform().localScale();
    const Engine::Vector3 scrollScale = scroll.transform().localScale();
    return {ScrollAxis(targetPosition.x, content.rect().width, contentScale.x, scroll.rect().width, scrollScale.x),
            ScrollAxis(targetPosition.y, content.rect().height, contentScale.y, scroll.rect().height, scrollScale.y)};
}

std::shared_ptr<Engine::Render::RenderTexture> Map::Blur(const std::shared_ptr<Engine::Render::RenderTexture>& source) {
    using Engine::Render::Graphics;
    auto material = std::make_shared<Engine::Render::Material>(_shaderBlur);
    auto texture = Engine::Render::RenderTexture::GetTemporary(source->width(), source->height(), source->depth());
    Graphics::SetRenderTarget(texture);
    // A pooled texture may still hold an earlier user's picture, so it is cleared before the blit.
    Graphics::ClearRenderTarget(true, true, Engine::Color::black());
    Graphics::Blit(source, texture, material);
    return texture;
}

void Map::Release() {
    if (!_tempTexture)
        return;
    // Blur leaves this texture as the render target; it must be detached before it goes back to
    // the pool.
    if (Engine::Render::Graphics::activeRenderTarget() == _tempTexture)
        Engine::Render::Graphics::SetRenderTarget(nullptr);
    Engine::Render::RenderTexture::ReleaseTemporary(_tempTexture);
    _tempTexture.reset();
}

void Map::Refresh() {
    if (!_playerPosition)
        return;
    // Runs backwards so that erasing an entry does not shift those still to be visited. A hidden
    // object's pair is dropped for good, not merely skipped.
    for (std::size_t k = _mapVisibleObjects.size(); k-- > 0;) {
        if (_mapVisibleObjects[k].Kind() != OnMapObjectViewType::Hide)
            continue;
        _mapVisibleObjects[k].ShowIcon(false);
        _mapVisibleObjects.erase(_mapVisibleObjects.begin() + static_cast<std::ptrdiff_t>(k));
    }
    if (_isOpen) {
        const Engine::Vector3 centre = _centerLevel ? _centerLevel->position() : Engine::Vector3{};
        for (const MinimapObjectPair& pair : _mapVisibleObjects) {
            Engine::UI::Image* icon = pair.MinimapObj.Get();
            if (!icon)
                continue;
            icon->transform().SetLocalPosition((pair.SceneObj->GetTransform()->position() - centre) * _levelScale);
            const OnMapObjectViewType kind = pair.Kind();
            if (kind == OnMapObjectViewType::Enemy || kind == OnMapObjectViewType::EnemyWithPlayerHelperCharge) {
                Engine::Vector3 scale = icon->transform().localScale();
                // The absolute value discards the last mirroring, so only the current facing
                // counts: an icon at -3.35 with a ScaleX of 1 returns to 3.35.
                scale.x = pair.SceneObj->GetScaleX() * std::abs(scale.x);
                icon->transform().SetLocalScale(scale);
            }
        }
    }
    const bool showPath = ShowsLevelPath();
    for (Engine::UI::Image* path : {_pathUp.Get(), _pathDown.Get()})
        if (path)
            path->sceneObject().SetActive(showPath);
}

void Map::UpdateZoom() {
    if (Engine::UI::Input::touchCount() != 2)
        return;
    const Engine::UI::Touch first = Engine::UI::Input::GetTouch(0);
    const Engine::UI::Touch second = Engine::UI::Input::GetTouch(1);
    // Last frame's finger distance is rebuilt from the deltas, so no state is kept. Fingers going
    // from 300 to 400 apart give a delta of 1.
    const float previous =
        Engine::Vector2::Distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    const float current = Engine::Vector2::Distance(first.position, second.position);
    ZoomMap(first.position, (current - previous) * 0.01f);
}

void Map::ZoomMap(Engine::Vector2 /*pos*/, float deltaZoom) {
    Engine::UI::RectTransform* content = _content.Get();
    if (!content)
        return;
    // With the default factor 0.1, a delta of 1 takes a scale of 1.2 to 1.3, if the limits allow
    // it.
    const float s =
        std::clamp(content->transform().localScale().x + _koefMoveToScale * deltaZoom, _minMapScale, _maxMapScale);
    content->transform().SetLocalScale({s, s, 1.0f});
    // Rebuilds the layout at once so that the scroll view works with the new scale in this frame.
    if (Engine::UI::ScrollRect* scroll = _scrollRect.Get())
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(scroll->rectTransform());
}

} // namespace UI::Elements
