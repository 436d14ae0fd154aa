#pragma once

#include "ui/metagame/IEntityRefreshProvider.h"
#include "ui/utils/BaseSlotWrapper.h"
#include "ui/utils/FastScrollType.h"
#include "ui/utils/IFastSlot.h"

#include "data/views/BaseRefreshInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <functional>
#include <memory>
#include <vector>

namespace UI::Utils {

// A recycling list inside a scroll view: ceil(S) + 1 pooled slot views (S = slots that fit in the viewport) sit in
// the fake content, which moves in whole-slot steps; each pooled view is re-bound to the item that falls on it.
// The content rect is sized for all items so the scroll view scrolls as if they all existed.
class FastSlotsScrollView : public Engine::Component {
public:
    // Items are shared so that a registered refresh callback never outlives its item (it holds a weak handle).
    using SlotList = std::vector<std::shared_ptr<BaseSlotWrapper>>;
    // Keeps the refresh callback of item `index`.
    using Registrator = std::function<void(int index, UI::Metagame::EntityRefresher refresher)>;

    // Once, before anything else; the scroll view must be on this object. The template's length along the list
    // must be above 0.
    void Init(FastScrollType type, Engine::UI::RectTransform* content, Engine::UI::RectTransform* fakeContent,
              IFastSlot* slot, float scrollTime, float offsetVisible, float offsetContent);
    // Binds the items (the caller keeps the list alive while bound) and lays the pool out at once.
    void SetActive(const SlotList* slotInfos, std::shared_ptr<::Metagame::BaseRefreshInfo> slotInitInfo);

    // Builds `count` new T when the list has another size (keeps the items otherwise), then hands each item's
    // refresh to the registrator.
    template <class T>
    static void Refresh(SlotList& slots, int count, const Registrator& refreshRegistrator,
                        const std::function<void(int, T&)>& slotWrapperIniter);

    // Lays the pool out again and redraws every visible slot.
    void SetForceSlotRefresh();
    void ResetItems();
    // Jumps: `normalizeOffsetInSlotView` is a fraction of the viewport (-0.5 centres the item going forward).
    void SetScrollToItem(int index, float normalizeOffsetInSlotView);
    // Glides there over the scroll time, on real time.
    void ScrollToItem(int index, float offset);
    bool IsScrollComplete() const { return _scrollComplete; }
    const SlotList* GetSlotWrappers() const { return _slotInfos; }
    float GetSlotsInView() const { return _slotInViewSize; }
    float GetStepCount() const;

    // The pool (for inspection); at most ceil(S) + 1 entries.
    std::size_t PoolSize() const { return _fakeSlots.size(); }

    HALVO_FIELDS(FastSlotsScrollView, HALVO_FIELD(_scrollRect, "_scrollRect"), HALVO_FIELD(_content, "_content"),
                 HALVO_FIELD(_fakeContent, "_fakeContent"), HALVO_FIELD(_slotInViewCount, "_slotInViewCount"),
                 HALVO_FIELD(_slotInViewSize, "_slotInViewSize"), HALVO_FIELD(_forceModify, "_forceModify"),
                 HALVO_FIELD(_fastScrollType, "_fastScrollType"), HALVO_FIELD(_scrollTime, "_scrollTime"),
                 HALVO_FIELD(_offsetVisible, "_offsetVisible"), HALVO_FIELD(_offsetContent, "_offsetContent"))

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct PooledSlot {
        Engine::ObjectRef<Engine::SceneObject> object;
        IFastSlot* slot = nullptr;
    };

    bool IsHorizontal() const;
    float SlotLength() const;
    void ComputeSlotsInView();
    int Count() const;
    int StepTotal() const;
    float NormalizedPosition() const;
    void SetNormalizedPosition(float value);
    void ResizeContent();
    void BuildPool();
    void PlaceFakeContent(int step);
    void RefreshSlots(int step, bool force);
    float GetScrollPosition(float index, float offset) const;

    Engine::ObjectRef<Engine::UI::ScrollRect> _scrollRect;
    Engine::ObjectRef<Engine::UI::RectTransform> _content;
    Engine::ObjectRef<Engine::UI::RectTransform> _fakeContent;
    IFastSlot* _protoSlot = nullptr;
    Engine::ObjectRef<Engine::SceneObject> _protoObject;
    int _slotInViewCount = -1;
    float _slotInViewSize = -1.0f;
    const SlotList* _slotInfos = nullptr;
    std::vector<PooledSlot> _fakeSlots;
    int _currentStep = -1;
    bool _forceModify = false;
    FastScrollType _fastScrollType = FastScrollType::ForfardDirect;
    bool _scrollComplete = true;
    float _scrollTime = 0.0f;
    float _offsetVisible = 0.0f;
    float _offsetContent = 0.0f;
    Engine::Tween::Handle _scrollTween;
    std::shared_ptr<::Metagame::BaseRefreshInfo> _initRefreshInfo;
};

template <class T>
void FastSlotsScrollView::Refresh(SlotList& slots, int count, const Registrator& refreshRegistrator,
                                  const std::function<void(int, T&)>& slotWrapperIniter) {
    static_assert(std::derived_from<T, BaseSlotWrapper> && std::default_initializable<T>,
                  "FastSlotsScrollView::Refresh: T must be a BaseSlotWrapper with a constructor without arguments");
    const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
    if (slots.size() != wanted) {
        slots.clear();
        slots.reserve(wanted);
        for (std::size_t i = 0; i < wanted; ++i) {
            auto item = std::make_shared<T>();
            if (slotWrapperIniter)
                slotWrapperIniter(static_cast<int>(i), *item);
            slots.push_back(std::move(item));
        }
    }
    if (!refreshRegistrator)
        return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        std::weak_ptr<BaseSlotWrapper> item = slots[i];
        refreshRegistrator(static_cast<int>(i), UI::Metagame::EntityRefresher(
                                                    [item](const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
                                                        if (auto alive = item.lock())
                                                            alive->Refresh(info);
                                                    }));
    }
}

} // namespace UI::Utils
