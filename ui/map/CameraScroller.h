/*
 * Declares a camera mover whose state value decides what may move the camera: a finger, the glide
 * after it, or a tween. The drag handlers expect begin, process and end in that order, since begin
 * clears the old velocity and end starts the glide with the new one. Bounds are computed at start
 * from the content, so the camera and content must be set before then.
 */
#pragma once

#include "ui/map/ScrollType.h"
#include "ui/metagame/ICameraScroller.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"

namespace UI::Map {

// Keeps the map camera over the strip of sprites under `_content`, follows drags one to one, glides on after the
// finger lifts and scrolls or jumps to screen positions of the map's UI layer. Every move goes through
// SetScrollPosition, which moves the UI layer with the world.
class CameraScroller : public Engine::Component, public UI::Metagame::ICameraScroller {
public:
    void BeginDrag(const Engine::UI::PointerEventData& data);
    void ProcessDrag(const Engine::UI::PointerEventData& data);
    void EndDrag(const Engine::UI::PointerEventData& data);

    void ScrollToPosition(Engine::Vector3 position) override;
    void SetToPosition(Engine::Vector3 position) override;
    // `left` picks the side to test, and `clamp` first limits the point to where the camera's
    // centre can go, so a target near the end of the strip is measured from a reachable place.
    bool IsFarFromPosition(Engine::Vector3 position, bool left, bool clamp) const override;

    ScrollType scrollType() const { return _scrollType; }
    Engine::Vector2 scrollVelocity() const { return _scrollVelocity; }
    float minX() const { return _minX; }
    float maxX() const { return _maxX; }
    float minY() const { return _minY; }
    float maxY() const { return _maxY; }

    void SetCamera(Engine::Render::Camera* camera) { _camera = camera; }
    void SetContent(Engine::Transform* content) { _content = content; }
    void SetContentUI(Engine::UI::RectTransform* contentUI) { _contentUI = contentUI; }
    void SetHorisontal(bool horisontal) { horisontal_ = horisontal; }
    void SetScrollTime(float scrollTime) { _scrollTime = scrollTime; }
    void SetDumpAcceleration(float dumpAcceleration) { _dumpAcceleration = dumpAcceleration; }

    HALVO_FIELDS(CameraScroller, HALVO_FIELD(_camera, "_camera"), HALVO_FIELD(_content, "_content"),
                 HALVO_FIELD(_contentUI, "_contentUI"), HALVO_FIELD(horisontal_, "horisontal"),
                 HALVO_FIELD(_scrollTime, "_scrollTime"), HALVO_FIELD(_dumpAcceleration, "_dumpAcceleration"))

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CalculateBounds();
    void SetScrollPosition(Engine::Vector3 position);
    void GlideStep();
    Engine::Vector3 WorldPoint(Engine::Vector3 screen) const;
    static float DumpAxisVelocity(float velocity, float dump);

    Engine::ObjectRef<Engine::Render::Camera> _camera;
    Engine::ObjectRef<Engine::Transform> _content;
    // Optional; without it only the camera moves.
    Engine::ObjectRef<Engine::UI::RectTransform> _contentUI;
    bool horisontal_ = true;
    float _scrollTime = 0.3f;
    // Limits for the camera's centre, already reduced by half the view when the map is horizontal.
    float _minX = 0.0f;
    float _minY = 0.0f;
    float _maxX = 0.0f;
    float _maxY = 0.0f;
    // Share of the speed lost per second of glide, applied frame by frame.
    float _dumpAcceleration = 0.2f;
    // Last clamped position; its z is carried through drags, glides and scrolls.
    Engine::Vector3 _scrollPosition{};
    // World units per second in the direction of the finger, opposite to the camera's movement.
    Engine::Vector2 _scrollVelocity{};
    ScrollType _scrollType = ScrollType::Idle;
    Engine::Tween::Handle _scrollTween;
};

} // namespace UI::Map
