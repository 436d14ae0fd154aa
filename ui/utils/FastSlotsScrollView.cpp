/*
 * Turns the scroll position into a whole step, moves the pooled views to that step and binds them
 * to the items there. Init stores the setup, SetActive binds a list, and Update does the rest,
 * building the pool the first time it finds items. Setting _currentStep to -1, which no computed
 * step can equal, is how other methods ask the next Update for a full rebind. Position maths is in
 * slot units: S slots fit in the viewport, so the list can travel count - S slots.
 */
#include "ui/utils/FastSlotsScrollView.h"

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace UI::Utils {

void FastSlotsScrollView::Init(FastScrollType type, Engine::UI::RectTransform* content,
                               Engine::UI::RectTransform* fakeContent, IFastSlot* slot, float scrollTime,
                               float offsetVisible, float offsetContent) {
    auto* scrollRect = sceneObject().GetComponent<Engine::UI::ScrollRect>();
    if (!scrollRect)
        throw std::logic_error("FastSlotsScrollView::Init: no ScrollRect on '" + sceneObject().name() +
                               "'; add the component to the scroll view's object");
    if (!content || !fakeContent || !slot || !slot->GetSceneObject())
        throw std::invalid_argument("FastSlotsScrollView::Init: pass the content, the fake content and a slot "
                                    "template on a scene object");
    // Fields are written only after the checks, so a throw leaves an earlier setup untouched.
    _scrollRect = scrollRect;
    _fastScrollType = type;
    _content = content;
    _fakeContent = fakeContent;
    _protoSlot = slot;
    _protoObject = slot->GetSceneObject();
    _scrollTime = scrollTime;
    _offsetVisible = offsetVisible;
    _offsetContent = offsetContent;
}

void FastSlotsScrollView::SetActive(const SlotList* slotInfos,
                                    std::shared_ptr<::Metagame::BaseRefreshInfo> slotInitInfo) {
    _slotInfos = slotInfos;
    ResizeContent();
    _initRefreshInfo = std::move(slotInitInfo);
    // Reaches only views that already exist; on the first call the pool is empty, and Update
    // passes the same info on after building it.
    for (const PooledSlot& pooled : _fakeSlots) {
        if (pooled.object.Get())
            pooled.slot->Init(_initRefreshInfo);
    }
    _currentStep = -1;
    Update();
}

// Redraws on the next Update through the step change. The flag then stays set until an Update that
// finds the step unchanged, so visible slots are redrawn at least once more.
void FastSlotsScrollView::SetForceSlotRefresh() {
    _currentStep = -1;
    _forceModify = true;
}

void FastSlotsScrollView::ResetItems() {
    for (const PooledSlot& pooled : _fakeSlots) {
        if (pooled.object.Get())
            pooled.slot->Reset();
    }
}

void FastSlotsScrollView::SetScrollToItem(int index, float normalizeOffsetInSlotView) {
    // GetScrollPosition divides by a span that needs S, which is still -1 if no Update has
    // measured it; measuring here lets a jump come before the pool exists.
    ComputeSlotsInView();
    // A glide still running would go on writing its own positions over the jump.
    if (_scrollTween.IsActive())
        _scrollTween.Complete();
    _scrollComplete = true;
    SetNormalizedPosition(GetScrollPosition(static_cast<float>(index), normalizeOffsetInSlotView));
    _currentStep = -1;
}

void FastSlotsScrollView::ScrollToItem(int index, float offset) {
    if (_scrollTween.IsActive())
        _scrollTween.Complete();
    // Cleared after the old glide is completed, because that glide's completion callback sets the
    // flag to true.
    _scrollComplete = false;
    // Relies on S as last measured, by the pool build or by SetScrollToItem; it is not measured
    // again here.
    const float target = GetScrollPosition(static_cast<float>(index), offset);
    _scrollTween = Engine::Tween::To<float>([this] { return NormalizedPosition(); },
                                            [this](float value) { SetNormalizedPosition(value); }, target, _scrollTime);
    // The target kills the tween with this component, so the callbacks never outlive it.
    _scrollTween.SetUpdate(true).SetTarget(*this).OnComplete([this] { _scrollComplete = true; });
}

// With 20 items and 4.5 slots in view the result is 15.5; it is negative when fewer items exist
// than fit.
float FastSlotsScrollView::GetStepCount() const {
    return static_cast<float>(Count()) - _slotInViewSize;
}

void FastSlotsScrollView::Update() {
    if (!_scrollRect.Get())
        return;
    const int count = Count();
    if (count == 0) {
        SetNormalizedPosition(0.0f);
        return;
    }
    if (_fakeSlots.empty()) {
        ComputeSlotsInView();
        BuildPool();
        if (_initRefreshInfo) {
            for (const PooledSlot& pooled : _fakeSlots)
                pooled.slot->Init(_initRefreshInfo);
        }
    }
    const int total = StepTotal();
    int step = 0;
    if (total > 0) {
        // A total above 0 means there are at least as many items as pooled views. A full pool has
        // ceil(S) + 1 of them, so the divisor stays above 0.
        const float stepLength = 1.0f / (static_cast<float>(count) - _slotInViewSize);
        // The offset is counted in slots: 0.2 makes a forward list change step when 0.8 of a slot
        // has been scrolled.
        float position = NormalizedPosition() + stepLength * _offsetVisible;
        // Four places, halves to even (the default rounding mode), so float noise never flips a step.
        position = static_cast<float>(std::nearbyint(static_cast<double>(position) * 10000.0) / 10000.0);
        const float quotient = position / stepLength;
        // The mirrored list counts steps from the far end, so it rounds up to keep the partly
        // visible item covered. With 20 items, S = 4.5 and 6 views, a quotient of 5.7 puts the
        // view's start at slot 9.8; step 6 of 15 binds from item 9, while step 5 would begin at 10
        // and miss it.
        const float rounded =
            _fastScrollType == FastScrollType::ForfardDirect ? std::floor(quotient) : std::ceil(quotient);
        // Converting NaN to int is undefined, and clamp would let it through; infinities are
        // brought into range by the clamp before the cast.
        if (std::isnan(rounded))
            step = 0;
        else
            step = static_cast<int>(std::clamp(rounded, 0.0f, static_cast<float>(total)));
    }
    // A new step puts a different item under each view, so all are rebound; otherwise only
    // modified items are redrawn.
    if (step != _currentStep) {
        _currentStep = step;
        PlaceFakeContent(step);
        RefreshSlots(step, true);
    } else {
        RefreshSlots(step, false);
        _forceModify = false;
    }
}

void FastSlotsScrollView::OnDestroy() {
    // The list belongs to the caller, so the pointer is dropped and nothing is freed.
    _slotInfos = nullptr;
    _fakeSlots.clear();
    _fakeSlots.shrink_to_fit();
}

// Needs a live scroll rect; a rect that scrolls both ways is treated as horizontal.
bool FastSlotsScrollView::IsHorizontal() const {
    return _scrollRect.Get()->horizontal();
}

float FastSlotsScrollView::SlotLength() const {
    return IsHorizontal() ? _protoSlot->GetWidth() : _protoSlot->GetHeight();
}

void FastSlotsScrollView::ComputeSlotsInView() {
    const float length = SlotLength();
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // lengths.
    if (!(length > 0.0f))
        throw std::logic_error("FastSlotsScrollView: the slot template has no length along the list; give it a "
                               "width or height above 0");
    const Engine::UI::Rect view = _scrollRect.Get()->viewRect().rect();
    const float viewLength = IsHorizontal() ? view.width : view.height;
    _slotInViewSize = viewLength / length;
    // The extra view covers a viewport that starts inside a slot: with S = 4.5 and a start at 0.8
    // it spans 0.8 to 5.3 and touches items 0 to 5, which is 6 = ceil(4.5) + 1.
    _slotInViewCount = static_cast<int>(std::ceil(_slotInViewSize)) + 1;
}

int FastSlotsScrollView::Count() const {
    return _slotInfos ? static_cast<int>(_slotInfos->size()) : 0;
}

int FastSlotsScrollView::StepTotal() const {
    if (_fakeSlots.empty())
        return 0;
    // The highest step still shows the last item: 20 items and 6 views give 15, binding 15 to 20,
    // where 20 is out of range and hidden. Lists shorter than the pool give 0 and never move it.
    return std::max(0, Count() - static_cast<int>(_fakeSlots.size()) + 1);
}

float FastSlotsScrollView::NormalizedPosition() const {
    auto* scrollRect = _scrollRect.Get();
    if (!scrollRect)
        return 0.0f;
    return IsHorizontal() ? scrollRect->horizontalNormalizedPosition() : scrollRect->verticalNormalizedPosition();
}

void FastSlotsScrollView::SetNormalizedPosition(float value) {
    auto* scrollRect = _scrollRect.Get();
    if (!scrollRect)
        return;
    if (IsHorizontal())
        scrollRect->SetHorizontalNormalizedPosition(value);
    else
        scrollRect->SetVerticalNormalizedPosition(value);
}

void FastSlotsScrollView::ResizeContent() {
    auto* content = _content.Get();
    if (!content || !_protoSlot)
        return;
    const float length = _offsetContent + SlotLength() * static_cast<float>(Count());
    const Engine::UI::Axis axis = IsHorizontal() ? Engine::UI::Axis::Horizontal : Engine::UI::Axis::Vertical;
    content->SetSizeWithCurrentAnchors(axis, length);
}

void FastSlotsScrollView::BuildPool() {
    _fakeSlots.clear();
    auto* fakeContent = _fakeContent.Get();
    auto* proto = _protoObject.Get();
    if (!fakeContent || !proto)
        return;
    Engine::Transform& parent = fakeContent->transform();
    // Clears every child of the fake content, so a template placed under it would be destroyed
    // too. Going backwards keeps the remaining indexes valid even if a child detaches at once.
    for (int i = parent.childCount() - 1; i >= 0; --i)
        Engine::Object::Destroy(&parent.GetChild(i)->sceneObject());
    // Copies take over the active state, so the template is switched on for the copying and hidden
    // again afterwards.
    proto->SetActive(true);
    _fakeSlots.reserve(static_cast<std::size_t>(_slotInViewCount));
    for (int i = 0; i < _slotInViewCount; ++i) {
        Engine::SceneObject* copy = Engine::Object::Instantiate(proto, &parent);
        IFastSlot* slot = copy ? copy->GetComponent<IFastSlot>() : nullptr;
        // Copies without a slot component are left out, so a pooled entry's slot pointer is never
        // null when it is added.
        if (slot)
            _fakeSlots.push_back({copy, slot});
    }
    proto->SetActive(false);
}

void FastSlotsScrollView::PlaceFakeContent(int step) {
    auto* fakeContent = _fakeContent.Get();
    if (!fakeContent)
        return;
    const int total = StepTotal();
    // Uses the same first item as RefreshSlots, and the two must stay in step or views would show
    // items in the wrong place. Forward step 3 with slots 100 long gives x = 300, or y = -300
    // because a vertical list runs downwards.
    const float offset =
        static_cast<float>(_fastScrollType == FastScrollType::ForfardDirect ? step : total - step) * SlotLength();
    fakeContent->transform().SetLocalPosition(IsHorizontal() ? Engine::Vector3{offset, 0.0f, 0.0f}
                                                             : Engine::Vector3{0.0f, -offset, 0.0f});
}

void FastSlotsScrollView::RefreshSlots(int step, bool force) {
    const int count = Count();
    const int first = _fastScrollType == FastScrollType::ForfardDirect ? step : StepTotal() - step;
    for (std::size_t i = 0; i < _fakeSlots.size(); ++i) {
        Engine::SceneObject* object = _fakeSlots[i].object.Get();
        if (!object)
            continue;
        const int index = first + static_cast<int>(i);
        if (index >= 0 && index < count) {
            if (!object->activeSelf())
                object->SetActive(true);
            BaseSlotWrapper& item = *(*_slotInfos)[static_cast<std::size_t>(index)];
            // The modified mark is cleared only when a view draws the item, so a change to an item
            // outside the pool waits until that item is bound.
            if (force || _forceModify || item.IsModified()) {
                _fakeSlots[i].slot->Refresh(item);
                item.ClearModified();
            }
        } else if (object->activeSelf()) {
            object->SetActive(false);
        }
    }
}

float FastSlotsScrollView::GetScrollPosition(float index, float offset) const {
    if (!_slotInfos)
        return 0.0f;
    const float span = static_cast<float>(Count()) - _slotInViewSize;
    if (span == 0.0f)
        return 0.0f;
    // The half slot aims at the item's middle. With S = 4.5 and offset -0.5 the shift is -(2.25 -
    // 0.5) = -1.75, so item 10 gives a start of 8.25 and a viewport centre of 10.5. With 20 items
    // that is 8.25 / 15.5, about 0.53, or about 0.47 when mirrored.
    const float shift = offset == 0.0f ? 0.0f : std::copysign(std::fabs(offset) * _slotInViewSize - 0.5f, offset);
    float position = index + shift;
    if (_fastScrollType == FastScrollType::BackDirect)
        position = span - position;
    // Items near an end cannot be centred: item 0 with that shift gives a negative position, which
    // becomes 0.
    return std::clamp(position / span, 0.0f, 1.0f);
}

} // namespace UI::Utils
