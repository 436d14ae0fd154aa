/*
 * Declares the level map component with its scene references, tuning values and the state it keeps
 * between openings. Each icon is paired with the scene object it stands for; one list holds the
 * pairs to be placed, and a second holds copies of the reward pairs whose sprite may change. The
 * scales set in Start and SetSize tie world positions to the map, and the blurred fog texture is
 * held from opening until closing or destruction.
 */
#pragma once

#include "game/presentation/AudioSourceWrapper.h"
#include "game/presentation/IMapGameController.h"
#include "game/presentation/IMapView.h"
#include "game/presentation/MinimapObjectPair.h"
#include "game/presentation/MinimapSpriteInfo.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SoftMask.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Level {
class LevelModel;
}

namespace UI {
class GUIController;
}

namespace UI::Elements {

// The full-screen level map the HUD's map button opens: the whole level under the fog of war the hero has
// uncovered, icons of every object, reward chests and gold as a question mark until the hero came within _radius.
// While open the game is paused by one level and the input blocked; two fingers zoom it.
class Map : public Engine::Component, public IMapView {
public:
    // The level's width and height in world units.
    void SetSize(Engine::Vector2 size) override;
    void SetMapObjectByType(IMinimapObject* o);
    // Appends one pair per call; `prote` may be null, which leaves the pair without an icon.
    void AddNewMapObject(IMinimapObject* o, Engine::UI::Image* prote,
                         std::shared_ptr<const Engine::Render::Sprite> sprite);
    // Opens or closes the map; the HUD's map button calls it.
    void SwitchMap();
    // Drops hidden objects and updates the path images; icons are moved only while the map is
    // open. Does nothing until the hero is known.
    void Refresh();
    // Meant for one call per frame, as it relies on the touches' movement since the last one.
    void UpdateZoom();
    // `pos` has no effect: the scale changes without regard to where the fingers are.
    void ZoomMap(Engine::Vector2 pos, float deltaZoom);
    // The normalised scroll position that brings a point of the content (measured from its centre) into view.
    static Engine::Vector2 CalculateScrollPosition(Engine::Vector2 targetPosition,
                                                   const Engine::UI::RectTransform& scroll,
                                                   const Engine::UI::RectTransform& content);
    // The result is a pooled temporary that has to go back through ReleaseTemporary; SwitchMap
    // keeps it in _tempTexture for Release to do so.
    std::shared_ptr<Engine::Render::RenderTexture> Blur(const std::shared_ptr<Engine::Render::RenderTexture>& source);
    // Does nothing when no texture is held, so repeated calls are harmless.
    void Release();

    bool isOpen() const;
    const std::vector<MinimapObjectPair>& mapVisibleObjects() const { return _mapVisibleObjects; }
    // Refresh does not trim this list, so it may keep pairs that have already left the visible
    // one.
    const std::vector<MinimapObjectPair>& mapChangeableObjects() const { return _mapChangeableObjects; }
    const std::shared_ptr<Engine::Render::RenderTexture>& tempTexture() const { return _tempTexture; }
    float levelScale() const { return _levelScale; }

    // Start replaces the configured camera with the one beside the fog of war, if it finds it.
    Engine::ObjectRef<Engine::Render::Camera> _maskCamera;
    Engine::ObjectRef<Engine::UI::Image> _backgroundImage;
    Engine::ObjectRef<Engine::UI::Image> _maskImage;
    Engine::ObjectRef<Engine::UI::SoftMask> _softmaskImage;
    // The blur material's shader name.
    std::string _shaderBlur;
    Engine::ObjectRef<Engine::UI::RectTransform> _content;
    Engine::ObjectRef<Engine::UI::ScrollRect> _scrollRect;
    std::shared_ptr<Engine::Render::Texture2D> _maskTexture;
    // The world point that falls on the middle of the map; the world origin stands in when it is
    // unset. A controller's value replaces the configured one.
    Engine::ObjectRef<Engine::Transform> _centerLevel;
    Engine::ObjectRef<Engine::Transform> _playerPosition;
    float _baseScale = 10.0f;
    // Must not exceed _maxMapScale, as std::clamp requires. With both at the default 1, pinching
    // changes nothing.
    float _minMapScale = 1.0f;
    float _maxMapScale = 1.0f;
    // Multiplies the template's own scale for the player, enemy and trap icons; the other kinds
    // keep theirs.
    float _objScale = 3.35f;
    Engine::ObjectRef<Engine::UI::Image> _map;
    Engine::Vector2 _size{};
    float _levelScale = 1.0f;
    Engine::ObjectRef<Engine::UI::Image> _pathDown;
    Engine::ObjectRef<Engine::UI::Image> _pathUp;
    Engine::ObjectRef<Engine::UI::RectTransform> _backgroundMapImage;
    // This and the following images are templates: icons are copied from them beside the original,
    // so a template's place in the hierarchy decides what covers its icons.
    Engine::ObjectRef<Engine::UI::Image> _objectDownPath;
    Engine::ObjectRef<Engine::UI::Image> _objectDownMistLevel1;
    Engine::ObjectRef<Engine::UI::Image> _objectDownMistLevel2;
    Engine::ObjectRef<Engine::UI::Image> _objectDownMistLevel3;
    Engine::ObjectRef<Engine::UI::Image> _objectDownMistLevel4;
    Engine::ObjectRef<Engine::UI::Image> _objectDownMistLevel5;
    Engine::ObjectRef<Engine::UI::Image> _objectUpMist;
    std::vector<MinimapSpriteInfo> _protoObjs;
    // In world units, measured from the hero to the reward.
    float _radius = 0.0f;
    Engine::ObjectRef<Engine::UI::Canvas> _canvas;
    Engine::ObjectRef<Sound::AudioSourceWrapper> _audioSourceWrapper;
    // Scale gained per 100 units of pinch: at 0.1, spreading the fingers by 100 adds 0.1.
    float _koefMoveToScale = 0.1f;
    float _refreshTime = 1.0f;

    HALVO_FIELDS(Map, HALVO_FIELD(_maskCamera, "_maskCamera"), HALVO_FIELD(_backgroundImage, "_backgroundImage"),
                 HALVO_FIELD(_maskImage, "_maskImage"), HALVO_FIELD(_softmaskImage, "_softmaskImage"),
                 HALVO_FIELD(_shaderBlur, "_shaderBlur"), HALVO_FIELD(_content, "_content"),
                 HALVO_FIELD(_scrollRect, "_scrollRect"), HALVO_FIELD(_maskTexture, "_maskTexture"),
                 HALVO_FIELD(_centerLevel, "_centerLevel"), HALVO_FIELD(_playerPosition, "_playerPosition"),
                 HALVO_FIELD(_baseScale, "_baseScale"), HALVO_FIELD(_minMapScale, "_minMapScale"),
                 HALVO_FIELD(_maxMapScale, "_maxMapScale"), HALVO_FIELD(_objScale, "_objScale"),
                 HALVO_FIELD(_map, "_map"), HALVO_FIELD(_size, "_size"), HALVO_FIELD(_levelScale, "_levelScale"),
                 HALVO_FIELD(_pathDown, "_pathDown"), HALVO_FIELD(_pathUp, "_pathUp"),
                 HALVO_FIELD(_backgroundMapImage, "_backgroundMapImage"),
                 HALVO_FIELD(_objectDownPath, "_objectDownPath"),
                 HALVO_FIELD(_objectDownMistLevel1, "_objectDownMistLevel1"),
                 HALVO_FIELD(_objectDownMistLevel2, "_objectDownMistLevel2"),
                 HALVO_FIELD(_objectDownMistLevel3, "_objectDownMistLevel3"),
                 HALVO_FIELD(_objectDownMistLevel4, "_objectDownMistLevel4"),
                 HALVO_FIELD(_objectDownMistLevel5, "_objectDownMistLevel5"),
                 HALVO_FIELD(_objectUpMist, "_objectUpMist"), HALVO_FIELD(_protoObjs, "_protoObjs"),
                 HALVO_FIELD(_radius, "_radius"), HALVO_FIELD(_canvas, "_canvas"),
                 HALVO_FIELD(_audioSourceWrapper, "_audioSourceWrapper"),
                 HALVO_FIELD(_koefMoveToScale, "_koefMoveToScale"), HALVO_FIELD(_refreshTime, "_refreshTime"))

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RevealNearRewards();
    bool ShowsLevelPath() const;

    // Optional: each use checks for null, and the map then falls back on its configured values.
    Engine::ObjectRef<IMapGameController> _gameController;
    Game::Level::LevelModel* _levelModel = nullptr;
    std::vector<MinimapObjectPair> _mapChangeableObjects;
    // Holds entries with a null icon too, so code walking it has to check the image first.
    std::vector<MinimapObjectPair> _mapVisibleObjects;
    float _time = 0.0f;
    // Set only while the map is open and a fog texture was there to blur.
    std::shared_ptr<Engine::Render::RenderTexture> _tempTexture;
    bool _isOpen = false;
};

} // namespace UI::Elements
