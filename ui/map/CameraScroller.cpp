/*
 * Turns drags, release glides and tweened scrolls into clamped camera positions. Start measures
 * the sprites and puts the camera at the lower left end of its range; after that `_scrollPosition`
 * is the working position that each move starts from. Dragging builds up a velocity, EndDrag hands
 * it to GlideStep, and Update repeats that step until both axes have stopped. A tweened scroll
 * claims `_scrollType`, and the drag handlers return at once until it completes.
 */
#include "ui/map/CameraScroller.h"

#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace UI::Map {

namespace {

// Both ends of an inverted range resolve as the game always did: below the minimum gives the minimum, anything
// else the smaller of the value and the maximum.
float ClampAxis(float value, float min, float max) {
    // A strip narrower than the view inverts the range: x from 0 to 10 with a half width of 8
    // gives 8 to 2, so 5 becomes 8 and 9 becomes 2. std::clamp is undefined for such a range.
    return value < min ? min : std::min(value, max);
}

// The relative term is a millionth of the value itself, so the fixed floor, eight times the
// smallest normal float, decides the result. It also makes an exact zero pass the strict
// comparison.
bool ApproximatelyZero(float value) {
    const float tolerance = std::max(0.000001f * std::fabs(value), std::numeric_limits<float>::min() * 8.0f);
    return std::fabs(value) < tolerance;
}

} // namespace

void CameraScroller::Start() {
    // Must come first: it sets the limits used just below and, for a horizontal map, the camera's
    // size.
    CalculateBounds();
    auto* camera = _camera.Get();
    if (!camera)
        return;
    Engine::Transform& cameraTransform = camera->transform();
    cameraTransform.SetPosition({_minX, _minY, cameraTransform.position().z});
    _scrollPosition = cameraTransform.position();
}

// Grows a box from the content's origin over all its sprites, then shrinks it by half the view, so
// the limits apply to the camera's centre and not to the edges of the picture.
void CameraScroller::CalculateBounds() {
    auto* content = _content.Get();
    if (!content)
        return;
    const Engine::Vector3 origin = content->position();
    _minX = _maxX = origin.x;
    _minY = _maxY = origin.y;
    for (auto* sprite : content->GetComponentsInChildren<Engine::Render::SpriteRenderer>()) {
        const Engine::Vector3 p = sprite->transform().position();
        const Engine::Vector2 half = sprite->size() / 2.0f;
        _minX = std::min(_minX, p.x - half.x);
        _maxX = std::max(_maxX, p.x + half.x);
        _minY = std::min(_minY, p.y - half.y);
        _maxY = std::max(_maxY, p.y + half.y);
    }
    auto* camera = _camera.Get();
    if (!horisontal_ || !camera)
        return;
    // The view is made as tall as the strip, which leaves one possible y. With y from 0 to 10, x
    // from 0 to 40 and an aspect of 1.6, h is 5, both y limits become 5, and x runs from 8 to 32.
    const float h = (_maxY - _minY) / 2.0f;
    camera->SetOrthographicSize(h);
    _minY += h;
    _maxY -= h;
    const float halfWidth = h * camera->aspect();
    _minX += halfWidth;
    _maxX -= halfWidth;
}

// Stores the clamped position even without a camera. The UI layer is shifted only when it sits
// under a Canvas, and by the clamped move, so it stops with the world at the limits.
void CameraScroller::SetScrollPosition(Engine::Vector3 position) {
    _scrollPosition = {ClampAxis(position.x, _minX, _maxX), ClampAxis(position.y, _minY, _maxY), position.z};
    auto* camera = _camera.Get();
    if (!camera)
        return;
    const Engine::Vector3 current = camera->transform().position();
    auto* contentUI = _contentUI.Get();
    if (contentUI && contentUI->GetComponentInParent<Engine::UI::Canvas>()) {
        // Seen by the camera where it still stands, so the layer moves on screen as the world is about to.
        const Engine::Vector3 world = camera->ScreenToWorldPoint(contentUI->transform().position());
        // A camera move to the right shifts the layer left by the same world distance, hence
        // current minus new.
        contentUI->transform().SetPosition(camera->WorldToScreenPoint(world + (current - _scrollPosition)));
    }
    camera->transform().SetPosition(_scrollPosition);
}

Engine::Vector3 CameraScroller::WorldPoint(Engine::Vector3 screen) const {
    auto* camera = _camera.Get();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

void CameraScroller::BeginDrag(const Engine::UI::PointerEventData& /*data*/) {
    if (_scrollType == ScrollType::ScrollToPosition)
        return;
    _scrollType = ScrollType::Idle;
    _scrollVelocity = {};
    // The position is read back from the camera, so the drag starts from where the camera really
    // stands.
    if (auto* camera = _camera.Get())
        _scrollPosition = camera->transform().position();
}

void CameraScroller::ProcessDrag(const Engine::UI::PointerEventData& data) {
    if (_scrollType == ScrollType::ScrollToPosition)
        return;
    // Both points go through the camera before it moves, so their difference is the pointer's
    // travel in world units. Subtracting it from the camera position keeps the map under the
    // finger.
    const Engine::Vector3 from = WorldPoint({data.position.x - data.delta.x, data.position.y - data.delta.y, 0.0f});
    const Engine::Vector3 to = WorldPoint({data.position.x, data.position.y, 0.0f});
    const Engine::Vector2 moved{to.x - from.x, to.y - from.y};
    SetScrollPosition({_scrollPosition.x - moved.x, _scrollPosition.y - moved.y, _scrollPosition.z});
    const float dt = static_cast<float>(Engine::Time::deltaTime());
    // A frame with no elapsed time counts as zero speed and avoids a division by zero.
    const Engine::Vector2 sample = dt > 0.0f ? moved / dt : Engine::Vector2{};
    // Recent movement dominates but one uneven frame is softened: an old velocity of 10 and a
    // sample of 20 give 2 + 16 = 18.
    _scrollVelocity = _scrollVelocity * 0.2f + sample * 0.8f;
}

void CameraScroller::EndDrag(const Engine::UI::PointerEventData& /*data*/) {
    if (_scrollType == ScrollType::ScrollToPosition)
        return;
    _scrollType = ScrollType::ScrollFinishing;
    GlideStep();
}

void CameraScroller::Update() {
    if (_scrollType == ScrollType::ScrollFinishing)
        GlideStep();
}

// The velocity is that of the pointer, so it is subtracted as in ProcessDrag. The move uses the
// current velocity, and only then is it damped for the next step.
void CameraScroller::GlideStep() {
    const float dt = static_cast<float>(Engine::Time::deltaTime());
    SetScrollPosition(
        {_scrollPosition.x - _scrollVelocity.x * dt, _scrollPosition.y - _scrollVelocity.y * dt, _scrollPosition.z});
    _scrollVelocity = {DumpAxisVelocity(_scrollVelocity.x, _dumpAcceleration),
                       DumpAxisVelocity(_scrollVelocity.y, _dumpAcceleration)};
    if (ApproximatelyZero(_scrollVelocity.x) && ApproximatelyZero(_scrollVelocity.y))
        _scrollType = ScrollType::Idle;
}

float CameraScroller::DumpAxisVelocity(float velocity, float dump) {
    const float dt = static_cast<float>(Engine::Time::deltaTime());
    const float speed = std::fabs(velocity);
    const float sign = velocity >= 0.0f ? 1.0f : -1.0f;
    // The loss is proportional to speed: 10 with a dump of 0.2 and a 0.02 s frame becomes 9.96.
    // The floor at zero keeps a long frame from reversing the direction.
    return sign * std::max(speed - speed * dump * dt, 0.0f);
}

void CameraScroller::ScrollToPosition(Engine::Vector3 position) {
    // One tween owns the camera: a new scroll replaces the running one.
    _scrollTween.Kill();
    _scrollType = ScrollType::ScrollToPosition;
    // Converted once, before the camera starts moving, since the same screen point would mean
    // another world point later on.
    const Engine::Vector3 world = WorldPoint(position);
    const Engine::Vector3 target{world.x, world.y, _scrollPosition.z};
    // The callbacks hold a reference they check on each call, not a bare `this`, because the tween
    // may call them after the scroller is gone.
    Engine::ObjectRef<CameraScroller> self(this);
    _scrollTween =
        Engine::Tween::To<Engine::Vector3>([self] { return self ? self->_scrollPosition : Engine::Vector3{}; },
                                           [self](Engine::Vector3 point) {
                                               if (auto* scroller = self.Get())
                                                   scroller->SetScrollPosition(point);
                                           },
                                           target, _scrollTime)
            .SetEase(Engine::Tween::Ease::InOutCubic)
            .SetUpdate(true)
            .SetTarget(*this)
            .OnComplete([self] {
                if (auto* scroller = self.Get())
                    scroller->_scrollType = ScrollType::Idle;
            });
}

void CameraScroller::SetToPosition(Engine::Vector3 position) {
    _scrollType = ScrollType::Idle;
    SetScrollPosition(WorldPoint(position));
}

bool CameraScroller::IsFarFromPosition(Engine::Vector3 position, bool left, bool clamp) const {
    auto* camera = _camera.Get();
    if (!camera)
        return false;
    float x = WorldPoint(position).x;
    if (clamp)
        x = ClampAxis(x, _minX, _maxX);
    const float cameraX = camera->transform().position().x;
    // Signed distance towards the asked side; a point on the other side comes out negative and so
    // is not far.
    const float distance = left ? cameraX - x : x - cameraX;
    // This is half the view width. With size 5 and aspect 1.6 it is 8, so for a camera at 20 a
    // point on the left is far from x = 12 outwards.
    return distance >= camera->orthographicSize() * camera->aspect();
}

void CameraScroller::OnDestroy() {
    // Ends a scroll still running, whose callbacks refer to this component.
    _scrollTween.Kill();
}

} // namespace UI::Map
