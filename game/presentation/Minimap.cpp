/*
 * Keeps a moving map in step with a camera. Start takes the level picture, path and centre from
 * the game controller, subscribes to new objects and merges the camera borders. While no camera
 * transform is held, Update looks for the main camera and, on finding one, scans the scene and
 * creates the icons. After that it clamps the camera position to one view centre, which places the
 * picture and feeds the timed FullPass and the per-frame FollowInView. Both passes share a list of
 * indices into _minimapObjects, so entries are removed only where that list is reset too.
 */
#include "game/presentation/Minimap.h"

#include "game/level/LevelModel.h"
#include "game/utilites/CameraBorder.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace UI::Elements {

namespace {

float DistanceXY(Engine::Vector3 a, Engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Max and Min exist to be passed to SetBorder as plain float(float, float) pointers; the std
// versions work on references and do not fit that type.
float Max(float a, float b) {
    return std::max(a, b);
}

float Min(float a, float b) {
    return std::min(a, b);
}

} // namespace

// A controller among the parents wins; the search of the whole scene is only the fallback, and it
// may still yield null.
IMapGameController* FindMapGameController(const Engine::Component& from) {
    if (auto* controller = from.GetComponentInParent<IMapGameController>())
        return controller;
    return Engine::Object::FindObjectOfType<IMapGameController>();
}

// World units work here because Update scales both images by _miniMapscale: a level 50 units wide
// at scale 4 covers 200 on the map.
void Minimap::SetSize(Engine::Vector2 size) {
    for (Engine::UI::Image* image : {_minimap.Get(), _path.Get()})
        if (image)
            image->rectTransform().SetSizeDelta(size);
}

void Minimap::Start() {
    _gameController = FindMapGameController(*this);
    if (IMapGameController* controller = _gameController.Get()) {
        _centerLevel = controller->GetCenterLevel();
        _levelModel = controller->GetLevelModel();
        if (_levelModel) {
            if (Engine::UI::Image* map = _minimap.Get())
                map->SetSprite(_levelModel->Map);
            if (Engine::UI::Image* path = _path.Get())
                path->SetSprite(_levelModel->Path);
        }
        // OnDestroy builds this binding again to unregister it, so the object and method must stay
        // the same in both places.
        controller->RegisterAddMiniMapObjectAction(
            IMapGameController::AddMiniMapObjectAction::Bind(this, &Minimap::SetMiniMapObjectByType));
    }

    using Game::Utilites::CameraBorderType;
    // Several borders of one kind narrow the area to its innermost edges. Left-bottom borders at
    // (-10, -5) and (-8, -7) merge to (-8, -5).
    for (const auto* border : Engine::Object::FindObjectsOfType<Game::Utilites::CameraBorder>()) {
        if (border->Type == CameraBorderType::LeftBottom)
            SetBorder(_hasLeftBottomBorder, _leftBottom, border->transform().position(), &Max);
        else if (border->Type == CameraBorderType::RightTop)
            SetBorder(_hasRightTopBorder, _rightTop, border->transform().position(), &Min);
    }
    if (auto* rect = GetComponent<Engine::UI::RectTransform>())
        _sizeDelta = rect->sizeDelta();
}

// Without this the controller would keep a callback to a component that is gone.
void Minimap::OnDestroy() {
    if (IMapGameController* controller = _gameController.Get())
        controller->UnregisterAddMiniMapObjectAction(
            IMapGameController::AddMiniMapObjectAction::Bind(this, &Minimap::SetMiniMapObjectByType));
}

void Minimap::SetBorder(bool& hasBorder, Engine::Vector3& pos, Engine::Vector3 posBorder, float (*f)(float, float)) {
    if (!hasBorder) {
        hasBorder = true;
        pos = posBorder;
        return;
    }
    pos = {f(pos.x, posBorder.x), f(pos.y, posBorder.y), f(pos.z, posBorder.z)};
}

void Minimap::FindObjects() {
    Engine::Render::Camera* camera = Engine::Render::Camera::main();
    // The list is built once, when the camera to follow is there: before that there is nothing to place.
    if (!camera)
        return;
    _minimapPosition = &camera->transform();
    // Objects announced through the controller before the camera was found already have icons. The
    // scan below meets them again, so the old icons go first or each would show twice.
    for (const MinimapObjectPair& pair : _minimapObjects)
        if (Engine::UI::Image* icon = pair.MinimapObj.Get())
            Engine::Object::Destroy(&icon->sceneObject());
    _minimapObjects.clear();
    _minimapInViewIndexObjects.clear();
    _deadObjects.clear();
    for (IMinimapObject* object : Engine::Object::FindObjectsOfType<IMinimapObject>())
        SetMiniMapObjectByType(object);
    if (Engine::UI::Image* path = _path.Get()) {
        IMapGameController* controller = _gameController.Get();
        // Without a controller to ask, the path is shown.
        path->sceneObject().SetActive(!controller || controller->IsNeedShowLevelPath());
    }
}

// Half the map's size is turned into world units and the centre is kept that far from each known
// border. With a width of 200 and scale 10 the half width is 10, so beside a left border at x = 0
// a camera at x = 4 gives a centre at x = 10.
Engine::Vector3 Minimap::ClampedCentre() const {
    Engine::Vector3 c = _minimapPosition->position();
    const float hx = _sizeDelta.x / (2.0f * _miniMapscale), hy = _sizeDelta.y / (2.0f * _miniMapscale);
    if (_hasLeftBottomBorder) {
        if (c.x - _leftBottom.x < hx)
            c.x = _leftBottom.x + hx;
        if (c.y - _leftBottom.y < hy)
            c.y = _leftBottom.y + hy;
    }
    // This runs after the left-bottom check, so in an area narrower than the view the right-top
    // border has the last word.
    if (_hasRightTopBorder) {
        if (_rightTop.x - c.x < hx)
            c.x = _rightTop.x - hx;
        if (_rightTop.y - c.y < hy)
            c.y = _rightTop.y - hy;
    }
    return c;
}

void Minimap::Update() {
    if (!_minimapPosition)
        FindObjects();
    if (!_minimapPosition)
        return;

    const Engine::Vector3 c = ClampedCentre();
    const Engine::Vector3 centre = _centerLevel ? _centerLevel->position() : Engine::Vector3{};
    const Engine::Vector3 scale{_miniMapscale, _miniMapscale, _miniMapscale};
    if (Engine::UI::Image* map = _minimap.Get()) {
        // The picture moves against the view: with the level centre at x = 20, the view centre at
        // x = 15 and scale 10 it sits at x = 50.
        map->transform().SetLocalPosition((centre - c) * _miniMapscale);
        map->transform().SetLocalScale(scale);
    }
    if (Engine::UI::Image* path = _path.Get()) {
        path->transform().SetLocalPosition((centre - c) * _miniMapscale);
        path->transform().SetLocalScale(scale);
        // Repeated each frame so that an element added to the same parent meanwhile does not stay
        // after the path.
        path->transform().SetAsLastSibling();
    }

    // The countdown starts at zero, so the first placed frame does a full pass. With a refresh
    // time of 1 and frames of 0.4 seconds the next one comes on the fourth frame after it.
    if (_time > 0.0f)
        _time -= static_cast<float>(Engine::Time::deltaTime());
    else
        FullPass(c);
    // Running after the full pass places newly shown icons in the same frame.
    FollowInView(c);
}

// Removes the entries FollowInView queued as dead, then rebuilds the in-view list from nothing.
// Erasing shifts the later indices, which is why it waits for this point.
void Minimap::FullPass(Engine::Vector3 c) {
    for (const MinimapObjectPair& dead : _deadObjects) {
        auto found = std::find_if(_minimapObjects.begin(), _minimapObjects.end(),
                                  [&](const MinimapObjectPair& pair) { return pair.MinimapObj == dead.MinimapObj; });
        if (found == _minimapObjects.end())
            continue;
        if (Engine::UI::Image* icon = found->MinimapObj.Get())
            Engine::Object::Destroy(&icon->sceneObject());
        _minimapObjects.erase(found);
    }
    _time = _refreshTime;
    _deadObjects.clear();
    _minimapInViewIndexObjects.clear();
    for (std::size_t i = 0; i < _minimapObjects.size(); ++i) {
        const MinimapObjectPair& pair = _minimapObjects[i];
        // The kind is tested first: a vanished object reads as Hide, so SceneObj is not
        // dereferenced for it.
        const bool inView = pair.Kind() != OnMapObjectViewType::Hide &&
                            DistanceXY(pair.SceneObj->GetTransform()->position(), c) < _radiusView;
        if (inView)
            _minimapInViewIndexObjects.push_back(static_cast<std::int32_t>(i));
        pair.ShowIcon(inView);
    }
}

void Minimap::FollowInView(Engine::Vector3 c) {
    // Walking backwards keeps the positions still to be visited valid when an entry is erased.
    for (std::size_t k = _minimapInViewIndexObjects.size(); k-- > 0;) {
        const MinimapObjectPair& pair = _minimapObjects[static_cast<std::size_t>(_minimapInViewIndexObjects[k])];
        if (pair.Kind() == OnMapObjectViewType::Hide) {
            // Only queued here: erasing from _minimapObjects now would make the remaining indices
            // point at the wrong pairs.
            _deadObjects.push_back(pair);
            pair.ShowIcon(false);
            _minimapInViewIndexObjects.erase(_minimapInViewIndexObjects.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        const Engine::Vector3 position = pair.SceneObj->GetTransform()->position();
        if (DistanceXY(position, c) >= _radiusView) {
            pair.ShowIcon(false);
            _minimapInViewIndexObjects.erase(_minimapInViewIndexObjects.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        if (Engine::UI::Image* icon = pair.MinimapObj.Get()) {
            icon->transform().SetLocalPosition((position - c) * _miniMapscale);
            // The object's x scale carries over to the icon, so a negative one mirrors it.
            icon->transform().SetLocalScale({pair.SceneObj->GetScaleX() * _enemyScale, _enemyScale, _enemyScale});
        }
    }
}

// Sprite and layer are chosen from the kind reported now; later passes only ask whether it is
// Hide. Destructible objects bring their own sprite instead of using the table.
void Minimap::SetMiniMapObjectByType(IMinimapObject* o) {
    if (!o)
        return;
    const OnMapObjectViewType kind = o->ShowTypeObject();
    if (kind == OnMapObjectViewType::Destructible) {
        AddNewObject(o, _objectMinimapImage.Get(), o->GetCustomSprite());
        return;
    }
    if (const MinimapSpriteInfo* info = FindSpriteInfo(_protoObjs, kind))
        AddNewObject(o, _objectMinimapImage.Get(), info->Sprite);
}

// Appends the new pair at the end, which leaves the stored in-view indices valid. The icon is
// first placed after the next full pass finds its object within the radius.
void Minimap::AddNewObject(IMinimapObject* o, Engine::UI::Image* proto,
                           std::shared_ptr<const Engine::Render::Sprite> sprite) {
    if (!o || !proto)
        return;
    Engine::Transform* layer = nullptr;
    switch (o->ShowTypeObject()) {
    case OnMapObjectViewType::Enemy:
    case OnMapObjectViewType::EnemyWithPlayerHelperCharge:
        layer = _enemyParent.Get();
        break;
    case OnMapObjectViewType::Trap:
        layer = _trapsParent.Get();
        break;
    case OnMapObjectViewType::Destructible:
        layer = _destructiblesParent.Get();
        break;
    case OnMapObjectViewType::MovePlatform:
    case OnMapObjectViewType::Platform:
        layer = _platformsParent.Get();
        break;
    default:
        break;
    }
    // An unset layer keeps the icon beside its template, inside the minimap.
    if (!layer)
        layer = proto->transform().parent();
    Engine::SceneObject* copy = Engine::Object::Instantiate(&proto->sceneObject(), layer);
    auto* icon = copy->GetComponent<Engine::UI::Image>();
    _minimapObjects.emplace_back(icon, o);
    SetSpriteNativeSize(*icon, std::move(sprite));
}

} // namespace UI::Elements
