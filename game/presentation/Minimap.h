#pragma once

#include "game/presentation/IMapGameController.h"
#include "game/presentation/IMapView.h"
#include "game/presentation/MinimapObjectPair.h"
#include "game/presentation/MinimapSpriteInfo.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game::Level {
class LevelModel;
}

namespace UI::Elements {

// The HUD's corner map: the level picture and path around the battle camera, kept inside the camera borders, with
// the icons of the objects within _radiusView. Which icons show is decided once every _refreshTime seconds; the
// shown ones follow their objects every frame and go at once when an object leaves the radius or reports Hide.
class Minimap : public Engine::Component, public IMapView {
public:
    // The level's width and height in world units.
    void SetSize(Engine::Vector2 size) override;
    // Adds the icon of one object; objects whose kind has no sprite entry get none.
    void SetMiniMapObjectByType(IMinimapObject* o);
    void AddNewObject(IMinimapObject* o, Engine::UI::Image* proto,
                      std::shared_ptr<const Engine::Render::Sprite> sprite);
    // Merges one camera border into the stored one: the first is kept as it is, later ones per axis by f.
    static void SetBorder(bool& hasBorder, Engine::Vector3& pos, Engine::Vector3 posBorder, float (*f)(float, float));

    const std::vector<MinimapObjectPair>& minimapObjects() const { return _minimapObjects; }
    const std::vector<std::int32_t>& inViewIndexObjects() const { return _minimapInViewIndexObjects; }

    Engine::ObjectRef<Engine::Transform> _centerLevel;
    Engine::ObjectRef<Engine::Transform> _minimapPosition;
    float _miniMapscale = 1.0f;
    float _enemyScale = 1.0f;
    Engine::ObjectRef<Engine::UI::Image> _minimap;
    Engine::ObjectRef<Engine::UI::Image> _path;
    Engine::ObjectRef<Engine::UI::Image> _objectMinimapImage;
    std::vector<MinimapSpriteInfo> _protoObjs;
    float _radiusView = 0.0f;
    float _refreshTime = 1.0f;
    Engine::ObjectRef<Engine::Transform> _destructiblesParent;
    Engine::ObjectRef<Engine::Transform> _trapsParent;
    Engine::ObjectRef<Engine::Transform> _platformsParent;
    Engine::ObjectRef<Engine::Transform> _enemyParent;

    HALVO_FIELDS(Minimap, HALVO_FIELD(_centerLevel, "_centerLevel"), HALVO_FIELD(_minimapPosition, "_minimapPosition"),
                 HALVO_FIELD(_miniMapscale, "_miniMapscale"), HALVO_FIELD(_enemyScale, "_enemyScale"),
                 HALVO_FIELD(_minimap, "_minimap"), HALVO_FIELD(_path, "_path"),
                 HALVO_FIELD(_objectMinimapImage, "_objectMinimapImage"), HALVO_FIELD(_protoObjs, "_protoObjs"),
                 HALVO_FIELD(_radiusView, "_radiusView"), HALVO_FIELD(_refreshTime, "_refreshTime"),
                 HALVO_FIELD(_destructiblesParent, "_destructiblesParent"), HALVO_FIELD(_trapsParent, "_trapsParent"),
                 HALVO_FIELD(_platformsParent, "_platformsParent"), HALVO_FIELD(_enemyParent, "_enemyParent"))

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindObjects();
    Engine::Vector3 ClampedCentre() const;
    void FullPass(Engine::Vector3 c);
    void FollowInView(Engine::Vector3 c);

    Engine::ObjectRef<IMapGameController> _gameController;
    float _time = 0.0f;
    Game::Level::LevelModel* _levelModel = nullptr;
    std::vector<MinimapObjectPair> _minimapObjects;
    std::vector<std::int32_t> _minimapInViewIndexObjects;
    std::vector<MinimapObjectPair> _deadObjects;
    bool _hasLeftBottomBorder = false;
    Engine::Vector3 _leftBottom{};
    bool _hasRightTopBorder = false;
    Engine::Vector3 _rightTop{};
    Engine::Vector2 _sizeDelta{};
};

} // namespace UI::Elements
